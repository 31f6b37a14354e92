#include "engine/serial/NrbfTypeName.h"

#include <cstddef>

namespace engine::nrbf {
namespace {

constexpr std::size_t kMaxNesting = 16;

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Recursive descent over one text; every step answers false on malformed input.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }

  bool Type(TypeName& out, std::size_t depth) {
    if (depth > kMaxNesting) return false;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != '[' && text_[pos_] != ']' && text_[pos_] != ',') ++pos_;
    out.name = std::string(Trim(text_.substr(start, pos_ - start)));
    if (out.name.empty()) return false;
    if (Peek() == '[' && pos_ + 1 < text_.size() && IsArgumentStart(text_[pos_ + 1])) {
      ++pos_;
      for (;;) {
        QualifiedTypeName argument;
        if (!Argument(argument, depth + 1)) return false;
        out.arguments.push_back(std::move(argument));
        if (Peek() == ',') {
          ++pos_;
          continue;
        }
        if (Peek() != ']') return false;
        ++pos_;
        break;
      }
    }
    while (Peek() == '[') {
      const std::size_t suffixStart = pos_++;
      while (Peek() == ',' || Peek() == '*') ++pos_;
      if (Peek() != ']') return false;
      ++pos_;
      out.arraySuffix += text_.substr(suffixStart, pos_ - suffixStart);
    }
    return true;
  }

  // A qualified name up to the end of the text or the closing bracket of its argument.
  bool Qualified(QualifiedTypeName& out, std::size_t depth) {
    if (!Type(out.type, depth)) return false;
    if (Peek() == ',') {
      ++pos_;
      const std::size_t start = pos_;
      while (pos_ < text_.size() && text_[pos_] != ']' && text_[pos_] != '[') ++pos_;
      out.assembly = std::string(Trim(text_.substr(start, pos_ - start)));
      if (out.assembly.empty()) return false;
    }
    return true;
  }

 private:
  static bool IsArgumentStart(char c) { return c != ']' && c != ',' && c != '*'; }

  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  bool Argument(QualifiedTypeName& out, std::size_t depth) {
    if (Peek() == '[') {
      ++pos_;
      if (!Qualified(out, depth)) return false;
      if (Peek() != ']') return false;
      ++pos_;
      return true;
    }
    return Type(out.type, depth);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<TypeName> TypeName::Parse(std::string_view text) {
  Parser parser(text);
  TypeName name;
  if (!parser.Type(name, 0) || !parser.AtEnd()) return std::nullopt;
  return name;
}

std::string TypeName::ToString() const {
  std::string text = name;
  if (!arguments.empty()) {
    text += '[';
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      if (i > 0) text += ',';
      text += '[';
      text += arguments[i].ToString();
      text += ']';
    }
    text += ']';
  }
  return text + arraySuffix;
}

bool TypeName::operator==(const TypeName& other) const {
  return name == other.name && arguments == other.arguments && arraySuffix == other.arraySuffix;
}

std::optional<QualifiedTypeName> QualifiedTypeName::Parse(std::string_view text) {
  Parser parser(text);
  QualifiedTypeName name;
  if (!parser.Qualified(name, 0) || !parser.AtEnd()) return std::nullopt;
  return name;
}

std::string QualifiedTypeName::ToString() const {
  return assembly.empty() ? type.ToString() : type.ToString() + ", " + assembly;
}

std::string_view SimpleLibraryName(std::string_view fullName) { return Trim(fullName.substr(0, fullName.find(','))); }

}  // namespace engine::nrbf
