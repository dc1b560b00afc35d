#pragma once

#include <list>
#include <memory>
#include <set>
#include <utility>

/// Notifications without arguments. Whichever of a signal and its receiver goes first takes the connections between
/// them along, so neither is ever left pointing at the other.
namespace notify {

/// The policy for signals that are never connected or disconnected while another thread uses them.
class no_locking {
public:
    virtual ~no_locking() = default;
    virtual void lock() {}
    virtual void unlock() {}
};

template <class Policy>
class policy_guard {
public:
    explicit policy_guard(Policy& policy) : _policy(policy) { _policy.lock(); }
    policy_guard(const policy_guard&) = delete;
    ~policy_guard() { _policy.unlock(); }

private:
    Policy& _policy;
};

class receiver_interface;

class signal_interface {
public:
    virtual ~signal_interface() = default;
    /// Drops every connection to a receiver, without telling it.
    virtual void slot_disconnect(receiver_interface* target) = 0;
    /// Gives a receiver's copy the connections that the receiver has.
    virtual void slot_duplicate(const receiver_interface* source, receiver_interface* copy) = 0;
};

class receiver_interface {
public:
    virtual void signal_connect(signal_interface* sender) = 0;
    virtual void signal_disconnect(signal_interface* sender) = 0;
    virtual ~receiver_interface() = default;
    virtual void disconnect_all() = 0;
};

/// The base of a class whose member functions are connected to signals.
template <class Policy = no_locking>
class receiver : public receiver_interface, public Policy {
public:
    receiver() = default;
    receiver(const receiver& source) : receiver_interface(), Policy(), _senders(source._senders) {
        for (signal_interface* sender : _senders)
            sender->slot_duplicate(&source, this);
    }
    receiver& operator=(const receiver&) = delete;

    void signal_connect(signal_interface* sender) final {
        const policy_guard<Policy> guard(*this);
        _senders.insert(sender);
    }

    void signal_disconnect(signal_interface* sender) final {
        const policy_guard<Policy> guard(*this);
        _senders.erase(sender);
    }

    ~receiver() override { disconnect_all(); }

    void disconnect_all() final {
        const policy_guard<Policy> guard(*this);
        for (signal_interface* sender : std::exchange(_senders, {}))
            sender->slot_disconnect(this);
    }

private:
    std::set<signal_interface*> _senders;
};

template <class Policy>
class connection_base {
public:
    virtual ~connection_base() = default;
    virtual receiver_interface* getdest() const = 0;
    virtual void emit() = 0;
    virtual std::unique_ptr<connection_base> clone() const = 0;
    /// The same member function, of another receiver of the same class.
    virtual std::unique_ptr<connection_base> duplicate(receiver_interface* target) const = 0;
};

template <class Receiver, class Policy>
class member_connection final : public connection_base<Policy> {
public:
    member_connection(receiver_interface* target, void (Receiver::*slot)()) : _target(target), _slot(slot) {}

    receiver_interface* getdest() const override { return _target; }
    void emit() override { (static_cast<Receiver*>(_target)->*_slot)(); }
    std::unique_ptr<connection_base<Policy>> clone() const override { return duplicate(_target); }

    std::unique_ptr<connection_base<Policy>> duplicate(receiver_interface* target) const override {
        return std::make_unique<member_connection>(target, _slot);
    }

private:
    // Not a `Receiver*`: a receiver is connected and disconnected while only its base exists.
    receiver_interface* _target;
    void (Receiver::*_slot)();
};

template <class Policy>
class signal_base : public signal_interface, public Policy {
public:
    signal_base() = default;
    signal_base(const signal_base& source) : signal_interface(), Policy() {
        for (const Connection& connection : source._connections)
            add(connection->clone());
    }
    signal_base& operator=(const signal_base&) = delete;
    ~signal_base() override { disconnect_all(); }

    void slot_disconnect(receiver_interface* target) final {
        const policy_guard<Policy> guard(*this);
        _connections.remove_if([target](const Connection& connection) { return connection->getdest() == target; });
    }

    void slot_duplicate(const receiver_interface* source, receiver_interface* copy) final {
        const policy_guard<Policy> guard(*this);
        for (const Connection& connection : _connections)
            if (connection->getdest() == source)
                _connections.push_back(connection->duplicate(copy));
    }

    void disconnect_all() {
        const policy_guard<Policy> guard(*this);
        for (const Connection& connection : std::exchange(_connections, {}))
            connection->getdest()->signal_disconnect(this);
    }

protected:
    using Connection = std::unique_ptr<connection_base<Policy>>;

    void add(Connection connection) {
        const policy_guard<Policy> guard(*this);
        _connections.push_back(std::move(connection));
        _connections.back()->getdest()->signal_connect(this);
    }

    std::list<Connection> _connections;
};

template <class Policy = no_locking>
class signal : public signal_base<Policy> {
public:
    template <class Receiver>
    void connect(Receiver* target, void (Receiver::*slot)()) {
        this->add(std::make_unique<member_connection<Receiver, Policy>>(target, slot));
    }

    /// Calls the slots in the order in which they were connected. A slot may remove its own connection.
    void emit() {
        const policy_guard<Policy> guard(*this);
        for (auto next = this->_connections.begin(); next != this->_connections.end();)
            (*next++)->emit();
    }
};

} // namespace notify
