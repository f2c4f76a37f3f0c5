// Configuration tables made in a test, stored as the archive would hand them, and rows filled in place.
#pragma once
#include <string>

#include "config/DbUtil.h"
#include "config/XmlSysConfig.h"

// Stores `rows` as the table of T and drops the tables built so far, so the next lookup reads them.
template <class T>
void PutTable(const Rows<T>& rows) {
  auto file = MakePtr<ConfigFile<T>>();
  file->version = "1";
  file->list = rows;
  DbUtil::xmlBytes.Set(std::string(T::kRecordName) + ".xml", DbUtil::EncodeConfig(Ptr<ConfigFile<T>>(file)));
  XmlSysConfig::Reset();
}

template <class T, class F>
Ptr<T> Row(F fill) {
  auto r = MakePtr<T>();
  fill(*r);
  return r;
}
