#pragma once

#include <memory>
#include <mutex>

namespace platform {

/// Holds a service that tests may replace, also while other threads are using it.
template <class Service, class Default>
class Seam {
public:
    std::shared_ptr<Service> get() {
        const std::lock_guard lock(_mutex);
        if (!_service)
            _service = std::make_shared<Default>();
        return _service;
    }

    /// Null brings back the default.
    void set(std::shared_ptr<Service> service) {
        const std::lock_guard lock(_mutex);
        _service.swap(service);
    }

private:
    std::mutex _mutex;
    std::shared_ptr<Service> _service;
};

} // namespace platform
