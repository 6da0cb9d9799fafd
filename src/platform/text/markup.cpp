/*
 * Turns tagged text into a flat list of items that point into a table of distinct styles, and
 * escapes text so that it reads literally. Run walks the input once: tags go through ReadTag and
 * Apply, entities through Entity, and the stretches between them are decoded as UTF-8. Colours,
 * sizes, fonts and materials each have a stack and bold has a count; together they give the style
 * of the next item, so tags of different kinds may overlap. A tag that fails gives a literal "<",
 * and reading resumes at the character after it.
 */
#include "platform/text/markup.h"

#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"

namespace Orrindel::Platform {
namespace {

struct Tag {
  bool Closing = false;
  std::string Name;  // lower case
  std::optional<std::string> Value;
  std::vector<std::pair<std::string, std::string>> Attributes;

  const std::string* Attribute(std::string_view key) const {
    for (const auto& [k, v] : Attributes)
      if (k == key) return &v;
    return nullptr;
  }
};

bool IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_'; }

// An unquoted value runs to the '>' or to a blank that starts another "key=", so that names with blanks need
// no quotes: <material=Mixed Breed Bold SDF - Purple Outline>.
bool StartsAttribute(std::string_view text, size_t at) {
  // Needs at least one name character directly followed by "=". In "Mixed Breed Bold" no word
  // passes, so the blanks stay in the value, while "material=" ends it.
  size_t i = at;
  while (i < text.size() && IsNameChar(text[i])) ++i;
  return i > at && i < text.size() && text[i] == '=';
}

// Leaves i just past the value, or past the closing quote. After a failure i may have moved, so
// ReadTag gives up the whole tag then.
std::optional<std::string> ReadValue(std::string_view text, size_t& i) {
  while (i < text.size() && text[i] == ' ') ++i;
  if (i >= text.size()) return std::nullopt;
  if (text[i] == '"' || text[i] == '\'') {
    char quote = text[i];
    size_t end = text.find(quote, i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    std::string value(text.substr(i + 1, end - i - 1));
    i = end + 1;
    return value;
  }
  // Of several blanks before the next key only the last one stops the scan, so the earlier ones
  // are trimmed off here. A "<" also stops it, and ReadTag then rejects the tag because it finds
  // neither ">" nor a key.
  size_t start = i;
  while (i < text.size() && text[i] != '>' && text[i] != '<' && !(text[i] == ' ' && StartsAttribute(text, i + 1))) ++i;
  std::string value = TrimAscii(text.substr(start, i - start));
  if (value.empty()) return std::nullopt;
  return value;
}

// Reads the tag that starts at text[start] == '<'; `end` is set past its '>'.
std::optional<Tag> ReadTag(std::string_view text, size_t start, size_t& end) {
  Tag tag;
  size_t i = start + 1;
  if (i < text.size() && text[i] == '/') {
    tag.Closing = true;
    ++i;
  }
  size_t nameStart = i;
  while (i < text.size() && IsNameChar(text[i])) ++i;
  if (i == nameStart) return std::nullopt;
  tag.Name = ToLowerAscii(text.substr(nameStart, i - nameStart));
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && text[i] == '=') {
    ++i;
    tag.Value = ReadValue(text, i);
    // An "=" without a usable value spoils the tag, so "<size=>" stays literal.
    if (!tag.Value) return std::nullopt;
  }
  // Each round takes one key=value pair or stops at ">". A bare word, a stray character or the end
  // of the text rejects the tag, with end left unset.
  for (;;) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size()) return std::nullopt;
    if (text[i] == '>') break;
    size_t keyStart = i;
    while (i < text.size() && IsNameChar(text[i])) ++i;
    if (i == keyStart || i >= text.size() || text[i] != '=') return std::nullopt;
    std::string key = ToLowerAscii(text.substr(keyStart, i - keyStart));
    ++i;
    auto value = ReadValue(text, i);
    if (!value) return std::nullopt;
    tag.Attributes.emplace_back(std::move(key), std::move(*value));
  }
  if (tag.Closing && (tag.Value || !tag.Attributes.empty())) return std::nullopt;
  end = i + 1;
  return tag;
}

// Works from the size in force, so nested sizes add up. Starting at scale 1, offset 0, "+4" gives
// 1 and 4, and "50%" inside it gives 0.5 and 2, which is 17 for a label of size 30. A plain "20"
// gives 0 and 20, whatever the label's size.
std::optional<MarkupSize> ReadSize(const std::string& text, MarkupSize current) {
  std::string value = text;
  bool percent = EndsWith(value, "%");
  if (percent) value.pop_back();
  if (EndsWith(value, "px")) value.resize(value.size() - 2);
  bool relative = !value.empty() && (value[0] == '+' || value[0] == '-');
  double number;
  if (!TryParseDouble(value[0] == '+' ? std::string_view(value).substr(1) : std::string_view(value), number) ||
      !std::isfinite(number))
    return std::nullopt;
  auto v = static_cast<float>(number);
  // Percent is tested before the sign, so "+50%" means the same as "50%" and "-50%" is refused.
  if (percent) {
    if (v <= 0) return std::nullopt;
    return MarkupSize{current.Scale * v / 100, current.Offset * v / 100};
  }
  if (relative) return MarkupSize{current.Scale, current.Offset + v};
  if (v <= 0) return std::nullopt;
  return MarkupSize{0, v};
}

class Parser {
 public:
  // The default style is put in first, so index 0 is the label's own style and CurrentStyle can
  // read Styles[last] from the first item on.
  explicit Parser(std::string_view text) : text(text) { result.Styles.push_back({}); }

  MarkupText Run() {
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '<') {
        size_t end = 0;
        if (auto tag = ReadTag(text, i, end); tag && Apply(*tag)) {
          i = end;
          continue;
        }
        Emit('<');
        ++i;
        continue;
      }
      if (text[i] == '&') {
        if (i = Entity(i); i != std::string_view::npos) continue;
        return result;
      }
      // Both stop characters are ASCII and cannot occur inside a multi-byte UTF-8 sequence, so
      // cutting here never splits a character.
      size_t next = text.find_first_of("<&", i);
      if (next == std::string_view::npos) next = text.size();
      for (char32_t c : DecodeUtf8(text.substr(i, next - i))) Emit(c);
      i = next;
    }
    return std::move(result);
  }

 private:
  struct FontEntry {
    std::string Font;
    bool HasMaterial = false;  // its material="..." is on the material stack
  };

  // Emits the character directly instead of putting it back into the input, so "&lt;b&gt;" shows
  // as "<b>" and opens nothing. With an unknown entity only the "&" is consumed, and the rest is
  // read as ordinary text.
  size_t Entity(size_t i) {
    static constexpr std::pair<std::string_view, char32_t> kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
    for (const auto& [name, c] : kEntities)
      if (text.substr(i, name.size()) == name) {
        Emit(c);
        return i + name.size();
      }
    Emit('&');
    return i + 1;
  }

  // Returning false makes Run show the tag as text. Opening tags change the state that
  // CurrentStyle reads for later items; a sprite adds its item at once and leaves nothing to
  // close.
  bool Apply(const Tag& tag) {
    if (tag.Closing) return Close(tag.Name);
    if (tag.Name == "color") {
      auto color = tag.Value ? ParseColorText(*tag.Value) : std::nullopt;
      if (!color || !tag.Attributes.empty()) return false;
      colors.push_back(*color);
    } else if (tag.Name == "size") {
      auto size = tag.Value ? ReadSize(*tag.Value, CurrentSize()) : std::nullopt;
      if (!size || !tag.Attributes.empty()) return false;
      sizes.push_back(*size);
    } else if (tag.Name == "b") {
      if (tag.Value || !tag.Attributes.empty()) return false;
      ++bold;
    } else if (tag.Name == "font") {
      if (!tag.Value || tag.Value->empty()) return false;
      FontEntry entry{*tag.Value, false};
      for (const auto& [key, value] : tag.Attributes) {
        if (key != "material" || entry.HasMaterial) return false;
        entry.HasMaterial = true;
        materials.push_back(value);
      }
      fonts.push_back(std::move(entry));
    } else if (tag.Name == "material") {
      if (!tag.Value || !tag.Attributes.empty()) return false;
      materials.push_back(*tag.Value);
    } else if (tag.Name == "sprite") {
      // The short form <sprite=gem> wins over a name attribute.
      const std::string* name = tag.Value ? &*tag.Value : tag.Attribute("name");
      if (!name || name->empty()) return false;
      result.Items.push_back(MarkupItem{0, *name, CurrentStyle()});
    } else {
      return false;
    }
    return true;
  }

  // Looks only at the state of the tag's own kind, not at the order of opening. In
  // "<b><color=red>x</b>y" the y is still red but no longer bold. With nothing of that kind open,
  // the result is false and the tag stays literal.
  bool Close(const std::string& name) {
    auto pop = [](auto& stack) {
      if (stack.empty()) return false;
      stack.pop_back();
      return true;
    };
    if (name == "color") return pop(colors);
    if (name == "size") return pop(sizes);
    if (name == "font") {
      if (fonts.empty()) return false;
      if (fonts.back().HasMaterial && !materials.empty()) materials.pop_back();
      fonts.pop_back();
      return true;
    }
    if (name == "material") return pop(materials);
    // Bold is counted, so in "<b><b>x</b>y</b>" the y is still bold.
    if (name == "b" && bold > 0) {
      --bold;
      return true;
    }
    return false;
  }

  MarkupSize CurrentSize() const { return sizes.empty() ? MarkupSize{} : sizes.back(); }

  // Returns the index of an equal style and appends one only when none exists, so the table has no
  // duplicates. The last index is tried first because neighbouring characters mostly share a
  // style, which saves the search.
  int CurrentStyle() {
    MarkupStyle style;
    if (!colors.empty()) style.Color = colors.back();
    style.Size = CurrentSize();
    style.Bold = bold > 0;
    if (!fonts.empty()) style.Font = fonts.back().Font;
    if (!materials.empty()) style.Material = materials.back();
    if (result.Styles[static_cast<size_t>(last)] == style) return last;
    for (size_t i = 0; i < result.Styles.size(); ++i)
      if (result.Styles[i] == style) return last = static_cast<int>(i);
    result.Styles.push_back(std::move(style));
    return last = static_cast<int>(result.Styles.size() - 1);
  }

  void Emit(char32_t c) { result.Items.push_back(MarkupItem{c, {}, CurrentStyle()}); }

  std::string_view text;
  MarkupText result;
  std::vector<TextColor> colors;
  std::vector<MarkupSize> sizes;
  std::vector<FontEntry> fonts;
  std::vector<std::string> materials;
  int bold = 0;
  int last = 0;
};

}  // namespace

std::string MarkupText::PlainText() const {
  std::string out;
  for (const auto& item : Items) AppendUtf8(out, item.IsSprite() ? U'\uFFFC' : item.CodePoint);
  return out;
}

MarkupText Markup::Parse(std::string_view text) { return Parser(text).Run(); }

std::string Markup::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Going byte by byte is enough: the three escaped characters are ASCII, so multi-byte sequences
  // pass through unchanged.
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace Orrindel::Platform
