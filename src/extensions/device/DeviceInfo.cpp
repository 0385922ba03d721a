/*
 * Builds the device description, either from fixed placeholders plus the host's system name or
 * from the extension's JSON.
 */
#include "extensions/device/DeviceInfo.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::extensions {

DeviceInfo DeviceInfo::ofDefault() {
    return {"Unknow Brand", runtime().host().device().os, "1.0", -1, "Unknow Model", "Unknow Manufacturer"};
}

DeviceInfo DeviceInfo::ofDeviceObject(const Value& data) {
    if (!data.isObject()) {
        return ofDefault();
    }
    // The values are matched to the fields by position, so their order must follow the struct's
    // declaration.
    return {data["brand"].toOptionalText(), data["os"].toOptionalText(),    data["osVersion"].toOptionalText(),
            data["osVersionCode"].toInt(),  data["model"].toOptionalText(), data["manufacturer"].toOptionalText()};
}

} // namespace rollgrave::extensions
