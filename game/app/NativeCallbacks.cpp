// The host activity's native methods, exported under their JNI names for
// the class in AppActivityClassName ("com/tarvelle/bridal/AppActivity").
// The host must call them on the thread that runs the game.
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
    BridgeClass::callSetRewardedVideoCompleted();
}

JNIEXPORT void JNICALL Java_com_tarvelle_bridal_AppActivity_callBackOnKeyBack(TARVELLE_JNI_ENV, TARVELLE_JNI_CLASS) {
    BridgeClass::callBackOnKeyBack();
}

JNIEXPORT void JNICALL Java_com_tarvelle_bridal_AppActivity_callScaleMyView(TARVELLE_JNI_ENV, TARVELLE_JNI_CLASS) {
    BridgeClass::callScaleMyView();
}

}  // extern "C"
