/*	Frame 9 of the 1D assessment report: does the construction keep accumulating
	moisture? After DIN 4108-3 the moisture content of the construction must become
	stable within 10 years, stable meaning that it grows by less than p per cent (1 % by
	default) from one year to the next. The yearly series is that of the whole
	construction, or the sum of the selected single layers sampled once a year.
*/
#ifndef VlrReportFrameAssessmentMoistureAccumulationH
#define VlrReportFrameAssessmentMoistureAccumulationH

#include <vector>

#include <QCoreApplication>

#include <KOR_UnitVector.h>
#include <Wendle_ReportFrame.h>
#include <Wendle_ReportTable.h>
#include <Wendle_ReportText.h>

class VlrReportOutputHelper;
namespace VALLORN { class Disc; }
struct VlrReportOutputData;

/*! Seconds of a year of 365 days. */
const double VLR_SECONDS_PER_YEAR = 31536000.0;

/*! Result of the steady-state search on a yearly series. */
struct VlrMoistureSteadyState {
	/*! First year k whose change rate to the year before lies below the limit; -1 when none. */
	int		steadyIndex = -1;
	/*! True when every change rate up to the steady index is negative (also when none was computed). */
	bool	drying = true;
};

/*! Change of a year's moisture mass against the year before, as a fraction. After a year of
	zero mass: 0 when it is zero as well, else +infinity (growth) or -infinity (loss).
*/
double moistureAccumulationChangeRate(double before, double now);

/*! Searches the yearly series for the steady state with the limit q (fraction per year).
	A year after a year of zero mass counts as steady when it is zero as well, as a
	growth when it is more.
*/
VlrMoistureSteadyState moistureAccumulationSteadyState(const std::vector<double> & yearly, double q);

/*! The yearly values of one series: the values at the first time point and at every 365
	days after it, each taken at the nearest time point when that lies within half a time
	step of it; sampling ends at the first year without such a point.
*/
std::vector<double> yearlySamples(const std::vector<double> & timePoints, const std::vector<double> & values);

/*! The yearly series to assess, built from the records of the output helper.
	\param fromTotal True: the yearly series of the whole construction; false: the sum of
		the selected layers.
	\param hourlySum Receives, for single layers, the hourly sum of the layers (time axis
		and values); untouched for the whole construction.
	\return false when there is no series to assess.
*/
bool moistureAccumulationSeries(const std::vector<VlrReportOutputData> & records, bool fromTotal,
								std::vector<double> & yearly, KOR::UnitVector * hourlyTime = nullptr,
								KOR::UnitVector * hourlySum = nullptr);

/*! The cross-section of a one-dimensional construction in m² (the sum of its y steps times
	the sum of its z steps), over which the solver integrates the moisture mass; 0 when the
	steps do not give a positive finite area.
*/
double moistureAccumulationCrossSection(const VALLORN::Disc & disc);

/*! Verdict on the steady state (context VlrReportFrameAssessmentMoistureAccumulation). */
QString moistureAccumulationSteadyStateText(int steadyIndex, bool drying);
/*! Verdict of the check (context VlrReportFrameAssessmentMoistureAccumulation). */
QString moistureAccumulationResultText(int steadyIndex, const VlrReportOutputHelper & outputHelper);
/*! The same verdict for the 2D frame (context VlrReportFrameAssessmentMoistureAccumulation2D). */
QString moistureAccumulation2DResultText(int steadyIndex, const VlrReportOutputHelper & outputHelper);
/*! "%1 a %2 d %3 h" of a time in s. */
QString moistureAccumulationTimeText(double seconds);
/*! The change of every year of the yearly series in %, one line per year:
	"Year 1: 12.34 % (2.340 kg/m² to 2.629 kg/m²)"; "infinite" after a year of zero mass;
	a rate that rounds to zero is written "0.00 %", never "-0.00 %";
	empty for fewer than two values (context VlrReportFrameAssessmentMoistureAccumulation).
*/
QString moistureAccumulationRatesText(const std::vector<double> & yearly);

/*! The moisture accumulation frame of the 1D assessment report. */
class VlrReportFrameAssessmentMoistureAccumulation : public Wendle::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameAssessmentMoistureAccumulation)
public:
	VlrReportFrameAssessmentMoistureAccumulation(Wendle::Report * report, QTextDocument * textDocument);
	void update(QPaintDevice * paintDevice, double width) override;

private:
	Wendle::TextFrame	m_heading;
	Wendle::TextFrame	m_text;
	Wendle::Table		m_table;
	Wendle::TextFrame	m_layerHeading;
	/*! The result files that could not be read. */
	Wendle::TextFrame	m_notes;
};

#endif // VlrReportFrameAssessmentMoistureAccumulationH
