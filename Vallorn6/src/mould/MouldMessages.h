/*	The messages of the mould growth models, as named texts that callers and tests match.
	"%1" placeholders are filled with KOR::FormatText.
*/
#ifndef MouldMessagesH
#define MouldMessagesH

namespace MouldMessages {

/*! A temperature or humidity series shorter than the time series. */
const char * const SERIES_SIZE_MISMATCH =
	"Temperature and relative humidity need one value per time point (%1 time points, %2 temperatures, %3 humidities).";
/*! The VTT model is hourly: a step of another length gives a wrong index. */
const char * const VTT_STEP_NOT_HOURLY =
	"The VTT mould index needs hourly values, but the step from %1 h to %2 h lasts %3 s.";

} // namespace MouldMessages

#endif // MouldMessagesH
