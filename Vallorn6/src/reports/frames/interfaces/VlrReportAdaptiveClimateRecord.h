/*	The climate record of an indoor side with an adaptive indoor climate, as both adaptive
	indoor climate helpers of the interface frames read it: the interface's own data, or the
	defaults of its load type when they do not convert.
*/
#ifndef VlrReportAdaptiveClimateRecordH
#define VlrReportAdaptiveClimateRecordH

#include <memory>

#include <KOR_Exception.h>
#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceData.h>

/*! The interface's record of type Record (an indoor WTA data class, constructed from the load
	type); the defaults of its load type when the interface has another record or its
	parameters do not convert.
	\param converted If not null: false when the parameters do not convert, else true.
*/
template <typename Record>
Record adaptiveClimateRecord(const VALLORN::Interface & iface, bool * converted = nullptr) {
	if (converted != nullptr)
		*converted = true;
	try {
		std::unique_ptr<VALLORN::InterfaceDataBase> r = iface.createInterfaceData();
		if (const Record * w = dynamic_cast<const Record *>(r.get()))
			return *w;
	}
	catch (KOR::Exception &) {
		if (converted != nullptr)
			*converted = false;
	}
	return Record(iface.m_indoorWTAType);
}

#endif // VlrReportAdaptiveClimateRecordH
