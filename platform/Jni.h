#pragma once

#include <jni.h>

#include <initializer_list>

namespace platform::jni {

/// To be called from `JNI_OnLoad`, the one moment when the host's class loader is at hand: remembers the VM and finds
/// the host's classes, named with slashes. A class that is missing is passed over.
void onLoad(JavaVM* vm, std::initializer_list<const char*> classNames);

} // namespace platform::jni
