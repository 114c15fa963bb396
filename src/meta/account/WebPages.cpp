#include "meta/account/WebPages.h"

#include <fmt/format.h>

#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "foundation/Deployment.h"

bool WebPages::Open(int pageId) {
    return Device::GetDesktop().OpenUrl(fmt::format("{}?page_id={}", Deployment::Current().webPageUrl, pageId));
}
