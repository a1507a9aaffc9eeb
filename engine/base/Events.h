// Engine observers: every sound started, message box, scene change, host
// call and file the game saved for the player is reported with the frame time to whoever registered. The headless
// driver records them for its dumps; tests read them.
#pragma once
#include <functional>
#include <string>

namespace eng {

struct EngineEvent {
    enum class Kind { Sound, Music, MessageBox, Scene, Host, Saved };
    Kind kind = Kind::Sound;
    double time = 0;    // conductor time of the frame in which it happened
    std::string a;      // Sound/Music: file; MessageBox: title; Scene: op; Host: method; Saved: what
    std::string b;      // MessageBox: text; Scene: target class name; Host: argument; Saved: path
    bool flag = false;  // Music: loop; Host: whether an argument was passed
    float volume = -1;  // Sound: the volume 0..1 the audio back-end started it at; -1: it did not play
};

using EventObserver = std::function<void(const EngineEvent&)>;

class Events {
public:
    static int addObserver(EventObserver observer);  // returns an id
    static void removeObserver(int id);
    static void clearObservers();
    static void report(EngineEvent event);  // stamps the time from the time source
    // The conductor installs its clock here; without one the time is 0.
    static void setTimeSource(double (*now)());
};

}  // namespace eng
