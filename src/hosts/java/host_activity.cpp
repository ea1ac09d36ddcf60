// The native methods of HostActivity.
#include <jni.h>

#include "engine/host.h"

extern "C" {

// Without one of its own, Java would find the game's through this library and run it a second time.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* /*vm*/, void* /*reserved*/) { return JNI_VERSION_1_6; }

JNIEXPORT jboolean JNICALL Java_com_pellowindra_HostActivity_launch(JNIEnv*, jclass, jboolean keep_progress) {
  engine::host::Options options;
  if (keep_progress == JNI_TRUE) options.store = engine::host::user_store_folder("pellowindra");
  return engine::host::launch(options) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_pellowindra_HostActivity_run(JNIEnv*, jclass) { engine::host::run(); }

JNIEXPORT void JNICALL Java_com_pellowindra_HostActivity_shutDown(JNIEnv*, jclass) { engine::host::shut_down(); }

}  // extern "C"
