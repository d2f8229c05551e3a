// What each cut brings with it: `EventCamera` plays its camera motion and `EventMessage` opens its message.
#pragma once

#include "scenario/event/event_module.h"
#include "ui/text/message.h"

class cEventCamera : public EventCameraPort {
public:
    void setCameraCut(EventTable cuts, Bytes file) override;
    void movePlay() override;
    void quitPlay() override;

private:
    Bytes file_;
    f32 time_ = 0;  // within the motion, which may span several cuts
};

class cEventMessage : public EventPlayObject {
public:
    void movePlay() override;
    void quitPlay() override;

    bool isOpen() const { return Message.searchWorkId(work_) != nullptr; }

private:
    u16 work_ = cMessage::kNoWork;
};

extern cEventCamera EventCamera;
extern cEventMessage EventMessage;
