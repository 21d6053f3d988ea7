/*
 * Sends web links and composed e-mails down one path: OpenURL and SendEmail both call Open, which
 * passes the link to the OS services. With it goes a callback that shows the player a readable
 * address if the link does not open. For an e-mail that text differs from the link itself, which
 * is percent-encoded.
 */
#include "app/startup/AppLinks.h"

#include "app/screens/MessageBoxCtrl.h"
#include "app/screens/MessageBoxType.h"
#include "engine/host/Engine.h"
#include "engine/os/OsServices.h"

#include <cctype>
#include <spdlog/spdlog.h>

namespace {

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
}

} // namespace

bool AppLinks::OpenURL(std::string_view url) {
    return Open(url, std::string(url));
}

bool AppLinks::Open(std::string_view url, std::string address) {
    auto* os = engine::Engine::CurrentSystem<engine::OsServices>();
    if (os == nullptr) {
        spdlog::warn("Cannot open a link: the engine has no OS services");
        return false;
    }
    // The callback owns its text because url is only a view; in SendEmail it refers to a temporary
    // string that is gone once Open has returned.
    return os->OpenUrl(url, [address = std::move(address)](const std::string&) { ShowUnopened(address); });
}

void AppLinks::ShowUnopened(std::string_view address) {
    const std::string text =
        address.empty() ? std::string(unsetText) : std::string(unopenedText) + "\n" + std::string(address);
    MessageBoxCtrl::OpenMessageBox(MessageBoxType::LinkTip, unopenedTitle, text, {}, true);
}

std::string AppLinks::MailtoLink(std::string_view emailto, std::string_view title, std::string_view content) {
    return "mailto:" + std::string(emailto) + "?subject=" + PercentEncode(title) +
           "&body=" + PercentEncode(content);
}

bool AppLinks::SendEmail(std::string_view emailto, std::string_view title, std::string_view content) {
    // The address and subject as a player would type them, not percent-encoded.
    return Open(MailtoLink(emailto, title, content),
                std::string(emailto) + "\nSubject: " + std::string(title));
}

std::string AppLinks::PercentEncode(std::string_view text) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // A plain char may be negative, which isalnum does not accept and which would give a wrong
        // index into hex.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            // High half first, then low: a space (0x20) becomes "%20", and a character of two
            // UTF-8 bytes such as C3 A9 becomes "%C3%A9".
            encoded.push_back(hex[byte >> 4]);
            encoded.push_back(hex[byte & 0x0F]);
        }
    }
    return encoded;
}
