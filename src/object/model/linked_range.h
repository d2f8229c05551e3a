// Lets a range-for walk a singly linked list.
#pragma once

// Follows the `Next` member from the first node until null, so an empty list needs no special
// case. Advancing reads the current node's link after the loop body, so the body must not destroy
// that node.
template <typename T, T* T::*Next>
class LinkedRange {
public:
    struct Iterator {
        T* node = nullptr;

        T& operator*() const { return *node; }
        void operator++() { node = node->*Next; }
        bool operator==(const Iterator&) const = default;
    };

    explicit LinkedRange(T* first) : first_(first) {}

    Iterator begin() const { return {first_}; }
    Iterator end() const { return {}; }

private:
    T* first_;
};
