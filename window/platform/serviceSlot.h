#pragma once
// Holds the program's one object of a platform service. The real one is
// made on first use; tests install their own in its place.

#include <memory>
#include <utility>

namespace platform {

template <typename Service>
class ServiceSlot {
public:
    using Factory = std::unique_ptr<Service> (*)();

    explicit ServiceSlot(Factory makeDefault) : makeDefault_(makeDefault) {}

    Service &get()
    {
        if (!service_)
            service_ = makeDefault_();
        return *service_;
    }

    // Puts service in place (nullptr: the real one again, made on next use)
    // and hands back the one it replaces.
    std::unique_ptr<Service> install(std::unique_ptr<Service> service)
    {
        std::swap(service_, service);
        return service;
    }

private:
    Factory makeDefault_;
    std::unique_ptr<Service> service_;
};

} // namespace platform
