#include "platform/windows/environment_text.h"

#include <windows.h>

namespace {

bool isHighSurrogate(wchar_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(wchar_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

bool EnvironmentText::nextEntry() {
  if (next_ == nullptr) return false;
  if (started_) {
    while (*next_ != L'\0') ++next_;
    ++next_;
  }
  started_ = true;
  pendingSize_ = pendingAt_ = 0;
  return *next_ != L'\0';
}

void EnvironmentText::convertNextCharacter() {
  int units = 1;
  if (isHighSurrogate(next_[0]) && isLowSurrogate(next_[1])) units = 2;
  const bool unpaired = units == 1 && (isHighSurrogate(next_[0]) || isLowSurrogate(next_[0]));
  int size = 0;
  if (!unpaired) {
    // UTF-8 takes no default character: every character it is given converts.
    const bool utf8 = codePage_ == CP_UTF8;
    size = WideCharToMultiByte(codePage_, 0, next_, units, pending_, sizeof pending_,
                               utf8 ? nullptr : "?", nullptr);
  }
  if (size <= 0) {
    pending_[0] = '?';
    size = 1;
  }
  next_ += units;
  pendingSize_ = size;
  pendingAt_ = 0;
}

char EnvironmentText::nextByte() {
  if (pendingAt_ == pendingSize_) {
    if (next_ == nullptr || !started_ || *next_ == L'\0') return '\0';
    convertNextCharacter();
  }
  return pending_[pendingAt_++];
}
