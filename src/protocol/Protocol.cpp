/*
 * Links the kinds of the envelope to the sub-messages that carry their content, by name and
 * through the descriptors, so there is no table to maintain. A new kind needs only a field whose
 * name matches it.
 */
#include "protocol/Protocol.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>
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
    // STAGESTART becomes stagestart, which finds the field stageStart. The letter is taken as
    // unsigned char because tolower is undefined for other negative values than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return OneMessage::descriptor()->FindFieldByLowercaseName(name);
}

OneMessage::Type KindOfBody(const google::protobuf::Descriptor& body) {
    const auto* envelope = OneMessage::descriptor();
    for (int index = 0; index < envelope->field_count(); ++index) {
        const auto* field = envelope->field(index);
        // Types are compared by the address of their descriptor, so `body` has to come from the
        // generated classes, not from a descriptor pool built at run time.
        if (field->message_type() != &body) continue;
        std::string name = field->lowercase_name();
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
        if (OneMessage::Type kind{}; OneMessage::Type_Parse(name, &kind)) return kind;
    }
    throw std::invalid_argument(fmt::format("{} is the body of no kind", body.full_name()));
}

bool HasBody(const OneMessage& message) {
    const auto* field = BodyField(message.type());
    return !field || OneMessage::GetReflection()->HasField(message, field);
}

std::string ToJsonText(const google::protobuf::Message& message) {
    google::protobuf::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    std::string text;
    // A failed conversion gives an empty text, not a partial one.
    return google::protobuf::util::MessageToJsonString(message, &text, options).ok() ? text : std::string();
}
