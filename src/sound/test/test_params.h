// The rows that the sound test's pages edit. Each refers to a field of a working record in `Sde_test_work`.
#pragma once

#include "sound/test/test_work.h"

// A field of one or two bytes, read as a signed number.
class TestField {
public:
    constexpr TestField() = default;
    template <typename T>
    requires(sizeof(T) <= sizeof(s16)) constexpr TestField(T& field) : address_(&field), isByte_(sizeof(T) == 1) {}

    s32 get() const;
    void set(s32 value) const;
    bool isByte() const { return isByte_; }
    bool is(const auto& field) const { return address_ == &field; }

private:
    void* address_ = nullptr;
    bool isByte_ = false;
};

struct SDE_TEST_PARAM {
    enum class Kind { Display, Number, Flag };

    static constexpr int kFirstRow = 3;

    int row = 0;  // from the page's first
    Kind kind = Kind::Display;
    TestField value;

    // A number.
    s32 min = 0;
    s32 max = 0;
    s32 step = 1;
    s32 bigStep = 1;  // while R1 is held

    // A flag. With a second bit, the two take turns.
    u16 bit = 0;
    u16 otherBit = 0;

    // The number after left or right.
    s32 stepped(const TestPad& pad) const;
    // The same, but with square held the directions jump to the ends and to 0.
    s32 edited(const TestPad& pad) const;
    void toggle() const;
};

using TestParams = std::span<const SDE_TEST_PARAM>;

TestParams SdeTestRequestParams(TestKind kind);
TestParams SdeTestVolumeParams();
TestParams SdeTestEffectParams(s32 core);

// Square keeps the directions for editing.
inline bool SdeTestCursor(const TestPad& pad, s32& cursor, TestParams rows) {
    return !pad.held.has(PadButton::Square) && TestStepCursor(cursor, pad.vertical(), static_cast<s32>(rows.size()));
}

// The row under the cursor of a request page.
const SDE_TEST_PARAM& SdeTestCurrentParam(const SdeTestWork& work);

// The upper half of the panel at the lower left.
void SdeTestParamValues(const SDE_TEST_PARAM& param);
void SdeTestParamInfo(const SDE_TEST_PARAM& param);
