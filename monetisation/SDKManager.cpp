#include "monetisation/SDKManager.h"

#include "app/startup/AppLinks.h"

void SDKManager::SendEmail(std::string_view emailto, std::string_view title, std::string_view content) {
    AppLinks::SendEmail(emailto, title, content);
}
