// The host's replies come in through this native method of the Java helper class, on whatever
// thread the host uses.
#ifdef __ANDROID__
#include "bridge/HostBridge.h"
#include "bridge/android/AndroidHostPort.h"

#include <jni.h>

extern "C" JNIEXPORT void JNICALL Java_co_pebblet_moonvale_AndroidNDKHelper_CPPNativeCallHandler(JNIEnv* env,
                                                                                             jobject,
                                                                                             jstring json) {
    // A reply comes from a Java thread, so the port can still be set up here if the library's
    // loading code did not do it.
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) == JNI_OK) bridge::android::installPort(vm);
    if (!json) {
        bridge::receiveFromHost("");
        return;
    }
    const char* text = env->GetStringUTFChars(json, nullptr);
    if (!text) {
        env->ExceptionClear();
        return;
    }
    bridge::receiveFromHost(text);
    env->ReleaseStringUTFChars(json, text);
}
#endif
