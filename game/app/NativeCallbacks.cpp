// The host activity's native methods, exported under their JNI names for
// the class in AppActivityClassName ("com/tarvelle/bridal/AppActivity").
// The host may call them from any thread (an ad SDK reports the reward on
// the UI thread): each is handed to the game's loop, which runs it at the
// start of its next frame, or at once on the game's own thread.
#include "engine/base/MainThread.h"
#include "game/app/BridgeClass.h"

#if __has_include(<jni.h>)
#include <jni.h>
#define TARVELLE_JNI_ENV JNIEnv*
#define TARVELLE_JNI_CLASS jclass
#else
#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL
#define TARVELLE_JNI_ENV void*
#define TARVELLE_JNI_CLASS void*
#endif

extern "C" {

JNIEXPORT void JNICALL Java_com_tarvelle_bridal_AppActivity_callSetRewardedVideoCompleted(TARVELLE_JNI_ENV,
                                                                                          TARVELLE_JNI_CLASS);
JNIEXPORT void JNICALL Java_com_tarvelle_bridal_AppActivity_callBackOnKeyBack(TARVELLE_JNI_ENV, TARVELLE_JNI_CLASS);
JNIEXPORT void JNICALL Java_com_tarvelle_bridal_AppActivity_callScaleMyView(TARVELLE_JNI_ENV, TARVELLE_JNI_CLASS);

JNIEXPORT void JNICALL Java_com_tarvelle_bridal_AppActivity_callSetRewardedVideoCompleted(TARVELLE_JNI_ENV,
                                                                                          TARVELLE_JNI_CLASS) {
    eng::runOnMainThread(&BridgeClass::callSetRewardedVideoCompleted);
}

JNIEXPORT void JNICALL Java_com_tarvelle_bridal_AppActivity_callBackOnKeyBack(TARVELLE_JNI_ENV, TARVELLE_JNI_CLASS) {
    eng::runOnMainThread(&BridgeClass::callBackOnKeyBack);
}

JNIEXPORT void JNICALL Java_com_tarvelle_bridal_AppActivity_callScaleMyView(TARVELLE_JNI_ENV, TARVELLE_JNI_CLASS) {
    eng::runOnMainThread(&BridgeClass::callScaleMyView);
}

}  // extern "C"
