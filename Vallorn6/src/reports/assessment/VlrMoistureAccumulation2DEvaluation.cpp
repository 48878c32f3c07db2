/*	Steady-state search, texts and hourly data of the 2D moisture accumulation check. */
#include "VlrMoistureAccumulation2DEvaluation.h"

#include <QStringList>

#include <KOR_Exception.h>
#include <MORVA_Morva.h>

#include "VlrReportFrameAssessmentMoistureAccumulation.h"

// A const at namespace scope would be local to this source file; it can be used elsewhere only
// because the included header declares it extern first.
const char * const VLR_MOIST_MASS_HOURLY_FILE = "Internal_MoistMassIntegral_1h.v6o";

namespace {

/*! The criterion of DIN 4108-3 in % per year; another value gets a note. */
const double STANDARD_PERCENTAGE = 1.0;

} // namespace


QString VlrMoistureAccumulation2DTexts::explanation(double percentage) {
	QString text = tr("According to DIN 4108-3, a construction has no risk of further moistening if the moisture content in the total construction is stable over time within 10 years. ")
		+ tr("Stable means that the accumulation of moisture from year to year is below 1 %.");
	// The comparison is exact, which works because 1.0 has an exact binary form: a setting of 1.0
	// adds nothing, while 1.5 appends the note with "1.5 %".
	if (percentage != STANDARD_PERCENTAGE)
		text += tr("<br>In this case a different criterion is used: the accumulation check uses a maximum change rate of %1 %.")
				.arg(percentage, 0, 'f', 1);
	return text;
}


QString VlrMoistureAccumulation2DTexts::calculationTime(double seconds) {
	// The negated comparison also catches NaN, which "seconds <= 0" would let through to the
	// formatting.
	if (!(seconds > 0))
		return tr("No output data");
	return moistureAccumulationTimeText(seconds);
}


QString VlrMoistureAccumulation2DTexts::steadyState(int steadyYear, bool drying) {
	// This test has to come before the one for drying, because the flag is also true when no
	// change rate was computed, and such a series must not be reported as constantly drying.
	if (steadyYear == -1)
		return tr("Steady state not reached.");
	if (drying)
		return tr("The construction is constantly drying");
	return tr("Steady state reached after %1 %2.").arg(steadyYear).arg(steadyYear == 1 ? tr("year") : tr("years"));
}


bool VlrMoistureAccumulation2DTexts::missingDataRows(bool hasRecords, bool assessmentActive, bool hasAnnualTotal,
													 QString & row2, QString & row3)
{
	const QString activate = tr("Please activate it (menu: Reports - Assessment settings) and start simulation (again).");
	if (!hasRecords) {
		row2 = tr("No output data available.");
		row3 = activate;
	}
	else if (!assessmentActive) {
		row2 = tr("Assessment for moisture accumulation is not activated.");
		row3 = activate;
	}
	else if (!hasAnnualTotal) {
		// The assessment is already active in this case, so the advice is only to simulate again
		// and the hint about the menu is left out.
		row2 = tr("No data for moisture accumulation check.");
		row3 = tr("Please start simulation (again).");
	}
	else
		return false;
	return true;
}


VlrMoistureAccumulation2DSteadyState moistureAccumulation2DSteadyState(const std::vector<double> & annual, double percentage) {
	// the search of the 1D check, with the limit in % instead of a fraction
	const VlrMoistureSteadyState steady = moistureAccumulationSteadyState(annual, percentage / 100);
	VlrMoistureAccumulation2DSteadyState result;
	result.steadyYear = steady.steadyIndex;
	result.drying = steady.drying;
	// One past the last year whose rate is kept. With 100, 105 and 105.5 kg and a limit of 1 % the
	// rates are 0.05 and about 0.0048, so the steady index is 2, last is 3 and both rates are
	// stored. Without a steady year the loop runs over all values; an empty series gives 0 and no
	// pass at all.
	const std::size_t last = steady.steadyIndex == -1 ? annual.size() : std::size_t(steady.steadyIndex) + 1;
	for (std::size_t k = 1; k < last; ++k)
		result.rates.push_back(moistureAccumulationChangeRate(annual[k - 1], annual[k]));
	return result;
}


VlrMoistureMassHourly readHourlyMoistureMass(const KOR::Path & resultDirectory) {
	VlrMoistureMassHourly hourly;
	const KOR::Path path = resultDirectory / VLR_MOIST_MASS_HOURLY_FILE;
	// Leaves the reason empty, which is how a caller tells a missing file from one that failed to
	// read.
	if (!path.exists())
		return hourly;
	try {
		MORVA::Morva file;
		file.read(path);
		// A single time point gives no curve. Both vectors then stay empty, so hasChart() is false
		// without a reason being set.
		if (file.m_timepoints.size() > 1) {
			const std::vector<double> & values = file.dataVector();
			hourly.time = KOR::UnitVector(file.m_timepoints.begin(), file.m_timepoints.end(), KOR::Unit("s"));
			// kg of the whole body (older results) or kg per metre of the section's depth
			hourly.mass = KOR::UnitVector(values.begin(), values.end(), KOR::Unit(file.m_valueUnit));
		}
	}
	catch (KOR::Exception & ex) {
		// a broken file leaves out the chart with its message, not the whole report
		hourly = VlrMoistureMassHourly();
		QStringList lines;
		const std::vector<KOR::Exception::MsgInfo> & stack = ex.messageStack();
		// The stack is walked from its back to its front. Each message is escaped before the
		// joining, because the result is rich text and a "<" in a message would otherwise be taken
		// as markup.
		for (auto it = stack.rbegin(); it != stack.rend(); ++it)
			lines << QString::fromStdString(it->m_what).toHtmlEscaped();
		hourly.reason = lines.join("<br>");
	}
	return hourly;
}


VlrMoistureMassOfSection moistureMassOfSection(const KOR::UnitVector & massInKg, double depthInM) {
	VlrMoistureMassOfSection m;
	m.mass = massInKg;
	// The unit decides before the depth does, so a mass that is already per metre is never divided
	// a second time.
	if (m.mass.m_unit.name() == "kg/m")
		m.title = VlrMoistureAccumulation2DTexts::tr("Moisture mass in kg/m");
	else if (depthInM > 0) {
		// For example, 6 kg over a depth of 2 m become 3 kg/m. The unit is assigned afterwards and
		// not converted, since kg and kg/m are different quantities; the division and the new unit
		// must stay together.
		for (double & v : m.mass.m_values)
			v /= depthInM;
		m.mass.m_unit = KOR::Unit("kg/m");
		m.title = VlrMoistureAccumulation2DTexts::tr("Moisture mass in kg/m");
	}
	else
		m.title = VlrMoistureAccumulation2DTexts::tr("Moisture mass in kg");
	return m;
}
