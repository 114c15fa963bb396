#include "protocol/Protocol.h"

#include <algorithm>
#include <cctype>

#include <google/protobuf/util/json_util.h>

ItemContent MakeItem(int id, int number) {
    ItemContent item;
    item.set_id(id);
    item.set_number(number);
    return item;
}

const google::protobuf::FieldDescriptor* BodyField(OneMessage::Type kind) {
    // A kind and its field differ in their numbers, but in their names only by case.
    std::string name = OneMessage::Type_Name(kind);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return OneMessage::descriptor()->FindFieldByLowercaseName(name);
}

bool HasBody(const OneMessage& message) {
    const auto* field = BodyField(message.type());
    return !field || OneMessage::GetReflection()->HasField(message, field);
}

std::string ToJsonText(const google::protobuf::Message& message) {
    google::protobuf::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    std::string text;
    return google::protobuf::util::MessageToJsonString(message, &text, options).ok() ? text : std::string();
}
