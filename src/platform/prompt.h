#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_name.h"

namespace platform {

class Canvas;
class Input;

// A modal box drawn over the last frame, while the world stands still: a question that takes a line
// of typing, or, without an answer handler, a message.
class Prompt {
public:
    using Answer = std::function<void(const std::string&)>;

    explicit Prompt(std::string caption, Answer answer = {})
        : caption_(std::move(caption)), answer_(std::move(answer)) {}

    // A message as the box can show it whole: if it does not fit, the paths in it, named in that
    // order, are shortened in their middles, so that what is said of them always shows.
    static Prompt fitted(const Canvas& canvas, Font font, const std::string& message,
                         const std::vector<std::string>& paths);

    const std::string& caption() const { return caption_; }

    // Enter answers and Escape does not. Returns false once the box has closed.
    bool update(Input& input);
    void draw(Canvas& canvas, Font font, const Input& input) const;

private:
    std::string caption_;
    Answer answer_;
    bool shown_ = false;
};

}  // namespace platform
