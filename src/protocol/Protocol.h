// The messages of Protocol.proto. Include this, not the generated header.
//
// The schema's names map onto the generated C++ in one way:
//   nested message or enumeration   OneMessage::StageStart, OneMessage::Type, OneMessage::ResultCode
//   enumeration value               OneMessage::STAGESTART, OneMessage::RESULT_SUCCESS, OneMessage::Stage
//   field `stageId`                 all in lower case: stageid(), set_stageid(5)
//   sub-message `stageStart`        has_stagestart(), stagestart(), mutable_stagestart()
//   repeated field `item`           item(), item_size(), add_item(), mutable_item()
// An absent sub-message reads as an empty one, so ask has_...() wherever zero would mean something.
#pragma once

#include <string>

#include "protocol/Protocol.pb.h"

using com::quorvellan::qf::OneMessage;

using GameMode = OneMessage::GameMode;
using LoginType = OneMessage::LoginType;
using ResultCode = OneMessage::ResultCode;

using Achieve = OneMessage::Achieve;
using AddReward = OneMessage::AddReward;
using CampingCarInfo = OneMessage::CampingCarInfo;
using CollectionInfo = OneMessage::CollectionInfo;
using CustomStageData = OneMessage::CustomStageData;
using DelegateYarn = OneMessage::DelegateYarn;
using FurnitureBox = OneMessage::FurnitureBox;
using FurnitureInfo = OneMessage::FurnitureInfo;
using ItemContent = OneMessage::ItemContent;
using PaletteInfo = OneMessage::PaletteInfo;
using PlayPoint = OneMessage::PlayPoint;
using SeasonPassInfo = OneMessage::SeasonPassInfo;
using ShopBuyInfo = OneMessage::ShopBuyInfo;

/// A repeated field of messages or texts.
template <class T>
using Repeated = google::protobuf::RepeatedPtrField<T>;

/// What every version check carries.
inline constexpr int kProtocolVersion = OneMessage::dev;

ItemContent MakeItem(int id, int number);

/// The envelope's field that carries the sub-message of `kind`, or null for a kind that has none.
const google::protobuf::FieldDescriptor* BodyField(OneMessage::Type kind);

/// The kind whose sub-message has the type `body`. Each type is the body of one kind at most; one that is no kind's
/// throws std::invalid_argument.
OneMessage::Type KindOfBody(const google::protobuf::Descriptor& body);

/// Whether the envelope holds the sub-message of its kind. True for a kind that has none.
bool HasBody(const OneMessage& message);

/// The text form of a message: its JSON mapping, under the schema's names.
std::string ToJsonText(const google::protobuf::Message& message);
