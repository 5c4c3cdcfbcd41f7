/*
 * Reads the bank's amounts from decimal texts and its flags from integers; both decoders report
 * success whatever they are given.
 */
#include "data/records/BankRecords.h"

#include "data/records/JsonFields.h"

using namespace engine;

bool BankIndexData::decode(const Json& json) {
    JsonFields(json).text("chips", chips).text("deposit", deposit).integer("isFirst", isFirst);
    return true;
}

bool BankruptcyData::decode(const Json& json) {
    JsonFields(json).records("list", list).integer("time", time).integer("isFirstPay", isFirstPay);
    return true;
}
