#pragma once
// The program-wide window messages. Their numbers are kept because the windows that exchange them
// were designed around them; all lie in Qt's user event range. "Posted" messages are queued and
// handled later in the event loop, "sent" ones are handled before the sender goes on.

#include <QEvent>
#include <cstdint>

class QObject;

using WParam = std::uintptr_t;
using LParam = std::intptr_t;

inline constexpr QEvent::Type UM_CHILDCLOSED = QEvent::Type(1543);     // to the frame, posted
inline constexpr QEvent::Type UM_CHILDCREATED = QEvent::Type(1544);    // to the frame, posted
inline constexpr QEvent::Type UM_OPENTEXTFORMAP = QEvent::Type(1547);  // to the frame, posted; lParam ImageMap*
inline constexpr QEvent::Type UM_MAPNAMECHANGED = QEvent::Type(1548);  // to a map window, posted
inline constexpr QEvent::Type UM_SENDMAPTOTEXT = QEvent::Type(1549);   // to a text window, sent
inline constexpr QEvent::Type UM_PASTEMAPTEXT = QEvent::Type(1550);    // to a text window, posted
inline constexpr QEvent::Type UM_LINKTEXTWINDOW = QEvent::Type(1551);  // to a text window, sent; lParam ImageMap*
inline constexpr QEvent::Type UM_MAPCLOSED = QEvent::Type(1555);       // to a text window, posted

// A menu or toolbar command travelling to a window's command dispatch: the command number in the
// low word of wParam (CMD_SELECT_TOOL carries the tool in the high word), lParam 0. The number is
// WM_USER + WM_COMMAND, clear of the custom messages above.
inline constexpr QEvent::Type WM_COMMAND_EVENT = QEvent::Type(1024 + 0x0111);

// One window message with its two parameters. A receiver may store an answer for SendMessage.
class WindowMessage : public QEvent {
public:
    WindowMessage(QEvent::Type type, WParam wParam, LParam lParam);

    WParam wParam() const { return wParam_; }
    LParam lParam() const { return lParam_; }
    // lParam read back as the pointer that was sent in it (an ImageMap* for 1547 and 1551).
    template <typename T> T* lParamAs() const { return reinterpret_cast<T*>(lParam_); }

    LParam result() const { return result_; }
    void setResult(LParam result) { result_ = result; }

private:
    WParam wParam_;
    LParam lParam_;
    LParam result_ = 0;
};

inline constexpr WParam MakeWParam(unsigned low, unsigned high) {
    return WParam((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
inline constexpr unsigned LowWord(WParam w) { return unsigned(w & 0xFFFFu); }
inline constexpr unsigned HighWord(WParam w) { return unsigned((w >> 16) & 0xFFFFu); }

// Queues the message for the target; a null target drops it. A message posted to a window that is
// destroyed before it is handled is discarded with the window.
void PostMessage(QObject* target, QEvent::Type type, WParam wParam = 0, LParam lParam = 0);
// Delivers the message at once and answers what the receiver stored with setResult (0 otherwise,
// and 0 for a null target).
LParam SendMessage(QObject* target, QEvent::Type type, WParam wParam = 0, LParam lParam = 0);

// WM_COMMAND with lParam 0, as menus and the toolbar send it.
inline void PostCommand(QObject* target, WParam wParam) { PostMessage(target, WM_COMMAND_EVENT, wParam, 0); }
inline LParam SendCommand(QObject* target, WParam wParam) { return SendMessage(target, WM_COMMAND_EVENT, wParam, 0); }
