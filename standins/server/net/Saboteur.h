#pragma once

#include "standins/server/Fault.h"
#include "standins/server/net/Connection.h"

#include <functional>
#include <vector>

namespace standin {

/// A reply, with the part that announces its length kept apart from the part that a mishap may damage.
struct Answer {
    std::string head;
    std::string body;
};

/// Every answer of the servers goes out through here, so that each can suffer every mishap.
class Saboteur {
public:
    void plan(const Fault& fault);
    void release();

    /// Counts one occurrence of the step, and returns the fault that strikes it.
    std::optional<Fault> faultAt(Step step);
    /// Composes and sends the answer as the fault allows. False when the conversation is over.
    bool answer(Connection& connection, const std::optional<Fault>& fault, const std::function<Answer()>& compose);

private:
    struct Plan {
        Fault fault;
        int seen = 0;
    };

    bool isHolding(Step step);

    std::mutex _mutex;
    std::vector<Plan> _plans;
};

} // namespace standin
