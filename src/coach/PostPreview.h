#pragma once
// Where the LinkedIn feed cuts a long post and shows "…see more". The feed preview and the
// coach's first message both use this one rule, so they always agree on the visible text.
#include <QString>
#include <optional>

namespace kest {

class PostPreview {
public:
    // The visible beginning of the text, or none when the feed shows it whole: three lines
    // (a line break is a lone LF) or 210 characters, cut back to the last space when more than
    // 120 characters stand before it. Trims nothing; callers pass the trimmed post. The walk
    // stops at the cut, so a long post costs no more than a short one.
    static std::optional<QString> fold(const QString& text);

    static constexpr int maxLines = 3;
    static constexpr int maxChars = 210;
    static constexpr int minBeforeSpace = 121;
};

} // namespace kest
