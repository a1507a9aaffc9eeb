// The JNI host bridge: static methods of Java classes through a JavaVM.
// The calling thread is attached when needed; a missing method's pending
// NoSuchMethodError is cleared; local references are released.
#pragma once
#include <memory>

#include "engine/platform/host/HostBridge.h"

typedef struct JavaVM_ JavaVM;  // jni.h's own typedef

namespace eng {

std::unique_ptr<HostBridge> makeJniHost(JavaVM* vm);
// The VM the library was loaded into (JNI_OnLoad), or nullptr.
JavaVM* loadedJavaVM();

}  // namespace eng
