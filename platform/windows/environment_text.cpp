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
  const bool utf8 = codePage_ == CP_UTF8;
  int size = 0;
  // A code page of single or double bytes lacks every character beyond 16 bits; converted, the
  // pair would give one "?" for each half.
  if (!unpaired && (utf8 || units == 1)) {
    // UTF-8 takes neither a default character nor the best-fit flag: every character converts.
    // In a code page, a character it lacks is "?", never a look-alike (U+2018 as a backquote).
    size = WideCharToMultiByte(codePage_, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, next_, units, pending_,
                               sizeof pending_, utf8 ? nullptr : "?", nullptr);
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
