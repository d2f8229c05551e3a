// The units of a fixed pool that are in use, newest first, linked through their `prev` and `next`.
#pragma once

template <typename T>
class ActiveList {
public:
    // The body of a range-for may unlink the unit that it is at.
    class Iterator {
    public:
        explicit Iterator(T* unit) : unit_(unit), next_(unit ? unit->next : nullptr) {}
        T& operator*() const { return *unit_; }
        void operator++() { *this = Iterator(next_); }
        bool operator==(const Iterator& other) const { return unit_ == other.unit_; }

    private:
        T* unit_;
        T* next_;
    };

    Iterator begin() const { return Iterator(head_); }
    Iterator end() const { return Iterator(nullptr); }
    bool empty() const { return !head_; }

    // The newest unit that passes the test, or null.
    template <typename Test>
    T* find(Test test) const {
        T* unit = head_;
        while (unit && !test(*unit)) {
            unit = unit->next;
        }
        return unit;
    }

    void link(T& unit) {
        unit.prev = nullptr;
        unit.next = head_;
        if (head_) {
            head_->prev = &unit;
        }
        head_ = &unit;
    }

    // Leaves the list alone when the unit is not in it.
    void unlink(T& unit) {
        if (!unit.prev && head_ != &unit) {
            return;
        }
        (unit.prev ? unit.prev->next : head_) = unit.next;
        if (unit.next) {
            unit.next->prev = unit.prev;
        }
        unit.prev = unit.next = nullptr;
    }

private:
    T* head_ = nullptr;
};
