#pragma once

#include <string>
#include <string_view>

// Opens web links and the e-mail composer through the OS services, which accept only https:
// and mailto: links and never go through a shell. When nothing on this computer opens a link,
// a message box says so and shows the address, so the player can copy it.
class AppLinks final {
public:
    AppLinks() = delete;

    // False, with a warning, when the link was refused or there are no OS services.
    static bool OpenURL(std::string_view url);

    static constexpr std::string_view unopenedTitle = "Cannot open the link";
    static constexpr std::string_view unopenedText = "No program opened it. The address:";
    static constexpr std::string_view unsetText = "This build has no address for this link.";

    // "mailto:" + address + "?subject=" + subject + "&body=" + body, with the subject and body
    // percent-encoded so that no character of theirs can end a field or add one.
    static std::string MailtoLink(std::string_view emailto, std::string_view title, std::string_view content);
    static bool SendEmail(std::string_view emailto, std::string_view title, std::string_view content);

    // Every byte except the unreserved ones (letters, digits, "-", ".", "_", "~") as %XX.
    static std::string PercentEncode(std::string_view text);

private:
    // Opens url; when it does not open, the message box shows `address`.
    static bool Open(std::string_view url, std::string address);
    static void ShowUnopened(std::string_view address);
};
