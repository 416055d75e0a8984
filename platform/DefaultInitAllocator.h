#pragma once
// An allocator whose value-less construction leaves the element uninitialised: a vector of
// bytes sized with resize() is not zeroed first. Buffers that are written whole right after
// they are sized (decoded pictures, intermediate files) would otherwise pay a pass over tens of
// megabytes, and the page faults of touching them twice.

#include <memory>
#include <new>
#include <utility>

template <typename T>
struct DefaultInitAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = DefaultInitAllocator<U>;
    };
    DefaultInitAllocator() = default;
    template <typename U>
    DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept
    {
    }
    template <typename U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
