#pragma once

/// The thread that takes received frames off the queue and hands them to the packet reader.
struct ParserThread {
    /// Starts it, the first time; it then serves every later match of the process.
    static void startParserThread();
};
