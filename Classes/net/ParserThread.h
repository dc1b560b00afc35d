#pragma once

#include "platform/Forever.h"

#include <thread>

/// The thread that takes received frames off the queue and hands them to the packet reader.
struct ParserThread {
    /// Starts it, the first time; it then serves every later match of the process. Main thread.
    static void startParserThread();

    /// Nobody waits for it, and it uses nothing that is torn down when the process exits.
    static inline std::thread& threadParsingJSONData = platform::Forever();

private:
    [[noreturn]] static void _ThreadParsingJSONData();
    [[noreturn]] static void ThreadParsingJSONData();
};
