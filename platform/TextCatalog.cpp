/*
 * Keeps one process-wide translator pointer and passes texts through it, falling back to the
 * English, and fills numbered places in a pattern. The pointer is atomic because threads may look
 * texts up at the same time.
 */
#include "platform/TextCatalog.h"

#include <atomic>
#include <vector>

namespace {

// Set once before the first window, read from any thread (the checker may run beside the window).
std::atomic<TextTranslator> translator{nullptr};

}  // namespace

void SetTextTranslator(TextTranslator next)
{
    translator.store(next);
}

std::string Translated(const char* context, const char* english)
{
    // Loaded once, so the pointer tested is the pointer called even if another thread stores a new
    // one in between.
    const TextTranslator current = translator.load();
    return current ? current(context, english) : std::string(english);
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> values(args);
    std::string text;
    text.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // With two arguments "%2/%1" swaps them, while "%3", "%0" or a final "%" is copied as it
        // stands.
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<size_t>(next - '1') < values.size()) {
            text += values[static_cast<size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
