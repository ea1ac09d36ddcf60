// The Java side when there is a real one: the virtual machine that loaded the library.
#include <jni.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/application.h"
#include "engine/java.h"

namespace engine::java {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

// One call. When it ends, its local references are deleted and any exception is cleared. Each step gives up if the one
// before it failed, because JNI must not be used while an exception is pending.
class Invocation {
 public:
  explicit Invocation(JNIEnv& env) : env_(env), has_frame_(env.PushLocalFrame(kMostReferences) == JNI_OK) {}
  Invocation(const Invocation&) = delete;
  Invocation& operator=(const Invocation&) = delete;
  ~Invocation() {
    env_.ExceptionClear();
    if (has_frame_) env_.PopLocalFrame(nullptr);
  }

  std::string perform(const Call& call) {
    if (!has_frame_) return {};
    jclass type = env_.FindClass(call.class_path.c_str());
    if (failed()) return {};
    jmethodID method = env_.GetStaticMethodID(type, call.method.c_str(), call.signature.c_str());
    if (failed()) return {};

    std::vector<jvalue> arguments;
    for (const Argument& argument : call.arguments) {
      arguments.push_back(std::visit([this](const auto& value) { return this->to_java(value); }, argument));
      if (failed()) return {};
    }
    if (call.signature.ends_with(")V")) {
      env_.CallStaticVoidMethodA(type, method, arguments.data());
      return {};
    }
    jobject text = env_.CallStaticObjectMethodA(type, method, arguments.data());
    return failed() || text == nullptr ? std::string() : to_utf8(text);
  }

 private:
  static constexpr jint kMostReferences = 16;

  bool failed() { return env_.ExceptionCheck() == JNI_TRUE; }

  static jvalue to_java(int number) { return {.i = number}; }

  // JNI's own "UTF" calls speak a dialect that differs beyond U+FFFF, so String converts for us, both ways.
  jvalue to_java(const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env_.NewByteArray(length);
    if (failed()) return {};
    env_.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jstring charset = env_.NewStringUTF("UTF-8");
    if (failed()) return {};
    jclass string = env_.FindClass("java/lang/String");
    return {.l = env_.NewObject(string, env_.GetMethodID(string, "<init>", "([BLjava/lang/String;)V"), bytes, charset)};
  }

  std::string to_utf8(jobject text) {
    jstring charset = env_.NewStringUTF("UTF-8");
    if (failed()) return {};
    jmethodID get_bytes = env_.GetMethodID(env_.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env_.CallObjectMethod(text, get_bytes, charset));
    if (failed()) return {};
    const jsize length = env_.GetArrayLength(bytes);
    std::string utf8(length, '\0');
    env_.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
  }

  JNIEnv& env_;
  bool has_frame_;
};

class VirtualMachine : public Side {
 public:
  explicit VirtualMachine(JavaVM& machine) : machine_(machine) {}

  std::string answer(const Call& call) override {
    JNIEnv* env = nullptr;
    if (machine_.GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) return {};
    return Invocation(*env).perform(call);
  }

 private:
  JavaVM& machine_;
};

}  // namespace
}  // namespace engine::java

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  static engine::java::VirtualMachine side(*vm);
  engine::java::set_side(&side);
  engine::start_up();
  return engine::java::kJniVersion;
}
