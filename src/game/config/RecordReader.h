#pragma once

#include "engine/scene/Template.h"
#include "game/config/ValueRange.h"

#include <memory>
#include <string>
#include <string_view>

namespace gw
{
class AttackStrategySO;

// Reads the fields of a record whose type the loader does not know. A field that the data leaves out keeps
// its value; data that no call asks for is an error once the record has been read.
class RecordReader
{
public:
    virtual void Field(std::string_view name, bool &value) = 0;
    virtual void Field(std::string_view name, int &value) = 0;
    virtual void Field(std::string_view name, float &value) = 0;
    // A number that must end up within its range, whether the data gives it or leaves it at its default.
    virtual void Field(std::string_view name, int &value, ValueRange range) = 0;
    virtual void Field(std::string_view name, float &value, ValueRange range) = 0;
    virtual void Field(std::string_view name, std::string &value) = 0;
    virtual void Field(std::string_view name, Template &value) = 0;
    // Ends the loading with an error that names the file and this field.
    [[noreturn]] virtual void Fail(std::string_view field, const std::string &problem) const = 0;

protected:
    ~RecordReader() = default;
};

// Makes the strategy that an enemy kind's "attackStrategy" describes: its field "type" is the name of the
// strategy's class, such as "LightBoatStrategySO", and the rest are that class's own. The enemies define it.
std::shared_ptr<AttackStrategySO> ReadAttackStrategy(RecordReader &reader);
} // namespace gw
