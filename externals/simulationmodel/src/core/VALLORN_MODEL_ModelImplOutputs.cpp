/*	Simulation model: outputs.

	- assignOutputFiles(): during the discretisation, the element or side numbers that the
	  output assignments select, per output definition;
	- setupOutputs(): output grids, one OutputData record and one result file per
	  definition (created, or reopened and checked on a restart), the geometry file, the
	  time-reduction buffers and the pipe-model outputs of the interfaces;
	- the space reduction of element and flux outputs, the time reduction after each
	  step, the values at an output time and their writing, the next output time and
	  the failure outputs;
	- collectLayerList(): material layers of a one-dimensional construction.

	A restart never touches an existing result file before it is known that the run can
	continue from the stored state: the last block of the restart file is read and checked
	first (complete, of the model's size, time inside the simulation, values finite), and
	every existing file is checked against its definition before any file is cut back.
	Each file then keeps its rows up to the restart time byte for byte (rows after it and
	a torn last row are cut off by shortening the file), so the continued run adds its rows
	without a gap or a double row. A restart file that ends at the end time changes nothing.
*/
#include "VALLORN_MODEL_ModelImpl.h"
#include "VALLORN_MODEL_RowTimes.h"
#include "VALLORN_MODEL_LayerAxis.h"
#include "VALLORN_MODEL_SpaceReduction.h"

#include <TIVANO_ProfilingTimers.h>
#include <TIVANO_SolverControlFramework.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatText.h>
#include <KOR_Math.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>

#include <MORVA_GeoFile.h>
#include <MORVA_Morva.h>

#include <VALLORN_Assignment.h>
#include <VALLORN_BoundaryCond.h>
#include <VALLORN_Interface.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_OutputFile.h>
#include <VALLORN_OutputGrid.h>

namespace VALLORN_MODEL {

namespace {

/*! The interface's pipe-model heat condition (the last one when there are several), or null. */
const VALLORN::BoundaryCond * pipeCondition(const VALLORN::Interface & iface) {
	const VALLORN::BoundaryCond * pipe = nullptr;
	for (const VALLORN::BoundaryCond * bc : iface.m_boundaryConditions[VALLORN::BoundaryCond::C_HeatConduction])
		if (bc != nullptr && bc->m_kind == VALLORN::BoundaryCond::K_PipeCollectorModel)
			pipe = bc;
	return pipe;
}

} // namespace

// Messages of assignOutputFiles()
static const char * const MSG_ASSIGN_VERTICAL		= "Assigning output file definitions for vertical sides.\n";
static const char * const MSG_ASSIGN_HORIZONTAL		= "Assigning output file definitions for horizontal sides.\n";
static const char * const MSG_ASSIGN_FRONTAL		= "Assigning output file definitions for frontal sides.\n";
static const char * const ERR_COORDINATE_OUTSIDE	= "Output file assignment '%1' to coordinate [%2,%3,%4] is outside of the defined geometry.";
static const char * const ERR_UNKNOWN_QUANTITY		= "Unkown or undefined quantity in output file '%1'";
static const char * const ERR_INVALID_LOCATION		= "Invalid assignment location '%1' for output of quantity '%2'.";

// Messages of setupOutputs()
static const char * const MSG_CREATING_FILES		= "Creating/opening output files\n";
static const char * const ERR_NOT_ASSIGNED			= "Output file definition '%1' is not assigned to valid and used sides/elements. "
	"Possibly the output was assigned to a side that has no interface assigned (hence this side would be adiabat/tight). "
	"Consequently, the side was removed and flux outputs may not be defined, there.";
static const char * const MSG_ENABLING_REDUCTION	= "Enabling computation of integral/min/max outputs because of output file '%1'. "
	"Note: this requires some additional computation after each step.\n";
static const char * const MSG_INTERFACE_FILE_NAME	= "%1 - %2";

// Messages of createMorvaFiles()
static const char * const MSG_NOT_GENERATED			= "Quantity with ID name '%1' is not being generated with current set of selected modules. Output is ignored.";
static const char * const ERR_AMBIGUOUS				= "Ambiguous definition of quantities with ID name '%1' from selected modules (more than 2).";
static const char * const ERR_NOT_FLUX_PAIR			= "Invalid definition of flux quantity. Expected quantities with ID name '%1' to be of type FLUX and BCFLUX.";
static const char * const MSG_BCFLUX_NOT_GENERATED	= "Boundary flux with ID name '%1' is not being generated with current set of selected modules. "
	"Output flux, if requested, will be always 0.";
static const char * const ERR_INVALID_TYPE			= "Quantity '%1' does not have a valid type.";
static const char * const ERR_INVALID_UNIT			= "Invalid unit %1 requested for output file %2.";
static const char * const ERR_UNIT_NOT_CONVERTIBLE	= "Unit %1 requested for output file %2 cannot be converted to base unit %3 defined for output quantity %4.";
static const char * const ERR_BCFLUX_INTERNAL		= "Quantity '%1' selects a boundary flux [BCFLUX] but is assigned to an internal side.";
static const char * const MSG_BOUNDARY_CONVENTION	= "Output definition '%1' is only assigned to boundary sides, therefore boundary flux sign convention is used.\n";
static const char * const MSG_FIELD_CONVENTION		= "Output definition '%1' is assigned to at least one internal side, therefore field flux sign convention is used.\n";
static const char * const ERR_MISMATCH_TYPES		= "Mismatching contents of existing Morva file and data to be appended: SPACE_TYPE or TIME_TYPE is different.";
static const char * const ERR_MISMATCH_INDICES		= "Mismatching contents of existing Morva file and data to be appended: INDICES (selection) is different.";
static const char * const ERR_MISMATCH_TIME_UNIT	= "Mismatching contents of existing Morva file and data to be appended: TIME_UNIT is different.";
static const char * const ERR_MISMATCH_VALUE_UNIT	= "Mismatching contents of existing Morva file and data to be appended: VALUE_UNIT is different.";
static const char * const ERR_INITIALIZING_FILE		= "Error initializing output file '%1'";
static const char * const ERR_OPENING_FILE			= "Error opening/creating output file #%1, '%2'.";
static const char * const ERR_RESTART_FILE			= "Cannot read the stored time point from restart file '%1'. The run cannot be continued; "
	"existing output files are left unchanged.";
static const char * const ERR_RESTART_REFUSED		= "Restart file '%1' cannot be used: %2. The run cannot be continued; "
	"existing output files are left unchanged.";
static const char * const REASON_TIME_NOT_FINITE	= "its last block has the time %1, which is not a finite number";
static const char * const REASON_TIME_OUTSIDE		= "its last block has the time %1 s, outside the simulation interval from 0 s to %2 s";
static const char * const REASON_VALUE_NOT_FINITE	= "value %1 of its last block (time %2 s) is %3, not a finite number";
static const char * const REASON_VALUE_TOO_LARGE	= "value %1 of its last block (time %2 s) is %3, beyond any state of the model";
static const char * const REASON_TIME_NOT_AFTER_OUTPUTS	= "its last block has the time %1, which does not fit the last output "
	"of '%2' it records (%3): a block is written after the outputs of its time and before the next ones are due, "
	"so its time was changed";
static const char * const REASON_TOO_FEW_VALUES		= "its blocks hold %1 values, fewer than the %2 states of the model: the file belongs to another project";
static const char * const REASON_SIZE_MISMATCH		= "its blocks hold %1 values, the model needs %2 (%3 states and %4 values of time-integrated outputs and controllers): "
	"the file belongs to another project, or outputs with time integration or controlled sources were added or removed";
static const char * const ERR_INPUTS_CHANGED		= "Restart file '%1' was written for other inputs: %2. The run cannot be continued; "
	"existing output files are left unchanged. Start the run anew, or continue anyway with --%3 when the change was made on purpose.";
static const char * const MSG_INPUTS_CHANGED_IGNORED	= "Restart file '%1' was written for other inputs: %2. Continuing anyway, as requested with --%3.";
static const char * const ERR_RESULT_FILE_MISSING	= "Result file '%1' does not exist or its header cannot be read, so the results before "
	"the restart time (%2) are lost. The run cannot be continued; no file was changed. Start the run anew.";
static const char * const ERR_RESULT_FILE_SHORT		= "Result file '%1' ends early: its last row before the restart time is at %2, but its "
	"output schedule has a row at %3 (the restart file continues from %4), so the results would have a gap. "
	"The run cannot be continued; no file was changed. Start the run anew.";
static const char * const TEXT_NO_ROW				= "no row";
// The start of a run in messages (a duration text would give "0 ms").
static const char * const TEXT_START_TIME			= "0 s";
static const char * const ERR_RESULT_FILE_ORDER		= "Result file '%1' has its rows out of order: row %2 is at %3, "
	"which does not follow the time of the row before it (%4). The run cannot be continued; no file was changed. "
	"Start the run anew.";
static const char * const ERR_RESULT_FILE_FIRST_ROW	= "Result file '%1' does not begin where its output schedule does: "
	"its first row is at %2, but the schedule has its first row at %3 (the start of the run, or the first output time "
	"after it), so the results would have a gap. The run cannot be continued; no file was changed. Start the run anew.";
static const char * const ERR_RESULT_FILE_GAP		= "Result file '%1' misses rows: row %2 is at %3, %4 after the row before it, "
	"while the rows around it are %5 apart, so the results would have a gap. The run cannot be continued; "
	"no file was changed. Start the run anew.";
static const char * const ERR_TOO_MANY_ROWS			= "Output grid '%1' would write %2 rows within the simulation interval, more than %3: "
	"check the unit of its step size.";
static const char * const ERR_CUT_BACK				= "Cannot cut back output file '%1' to the restart time: %2";
static const char * const ERR_CUT_BACK_STATE		= "Cannot cut back output file '%1' to the time of the restored state.";

// Messages of createGeometryFile() and the evaluation
static const char * const ERR_WRITING_GEOMETRY		= "Error writing geometry file '%1'.";
static const char * const ERR_UNSUPPORTED_TYPE		= "Unknown or unsupported quantity type.";
static const char * const ERR_OUTPUT_NOT_FINITE		= "Output '%1' has the value %2 at %3 (value %4 of the row), not a finite "
	"number. The run stops without writing the results of this time into any output file. Check the inputs "
	"(or the restart file, when the run was continued).";

// Restart file of the solver framework in the var directory.
static const char * const RESTART_FILE				= "restart.bin";
// Largest magnitude of a state value (energy, mass densities) that a restart block may hold;
// physical states stay many orders of magnitude below it.
static const double MAX_STATE_MAGNITUDE				= 1e15;
// Largest time (s) shown as a duration in messages (about 30 000 years).
static const double MAX_TIME_TEXT					= 1e12;
// Largest number of rows that an output grid may write in one simulation.
static const double MAX_OUTPUT_ROWS					= 1e9;
// Times within this distance of the end time count as the end time, s.
static const double END_TIME_TOLERANCE				= 1e-8;
// An output time up to this distance after the restart time counts as before it, s.
static const double TIME_TOLERANCE_ROWS				= 1e-6;
// Smallest distance from its scheduled time at which a row in a result file still counts, s.
static const double MIN_ROW_TIME_TOLERANCE			= 1.0;
// Rows up to this distance after the restart time are kept when no output follows it, s.
static const double CUT_MARGIN_WITHOUT_OUTPUT		= 0.5;
// Text that marks the failure outputs.
static const char * const FAILURE_MARK				= ".failure.";
// Markers of the construction text in the project file that identifies the geometry.
static const char * const MATERIALS_TAG				= "<Materials>";
static const char * const DISCRETIZATION_END_TAG	= "</Discretization>";
static const std::size_t MATERIALS_LINE_MIN			= 10;
static const std::size_t DISCRETIZATION_LINE_MIN	= 16;
// Tolerance of a coordinate on a cell border, m.
static const double COORDINATE_TOLERANCE			= 1e-12;
// Rows a result file keeps in memory before it writes them in one go, bytes: some ten rows of
// a profile of 100 values, a year of hourly rows of a single value in a few blocks.
static const std::size_t OUTPUT_ROW_BLOCK_BYTES		= 64 * 1024;
// Longest wall-clock time that rows stay in memory while outputs are written: whoever watches
// the files of a running simulation (a plot, a script) sees them grow as row by row, and
// the writes stay a few dozen per second and file.
static const std::chrono::milliseconds OUTPUT_ROW_FLUSH_INTERVAL(20);


// *** Helpers ***

/*! MORVA space type of a definition's space type: Min and Max are written as MEAN. */
static int morvaSpaceType(int spaceType) {
	switch (spaceType) {
		case VALLORN::OutputFile::OST_Single :	return MORVA::Morva::ST_SINGLE;
		case VALLORN::OutputFile::OST_Integral :	return MORVA::Morva::ST_INTEGRAL;
		default :								return MORVA::Morva::ST_MEAN;
	}
}

/*! MORVA time type of a definition's time type: Min and Max are written as MEAN. */
static int morvaTimeType(int timeType) {
	switch (timeType) {
		case VALLORN::OutputFile::OTT_None :		return MORVA::Morva::TT_NONE;
		case VALLORN::OutputFile::OTT_Integral :	return MORVA::Morva::TT_INTEGRAL;
		default :								return MORVA::Morva::TT_MEAN;
	}
}

/*! MORVA file type of a quantity type. */
static int morvaFileType(int quantityType) {
	switch (quantityType) {
		case KOR::Quantity::QT_STATE :
		case KOR::Quantity::QT_SOURCE :	return MORVA::Morva::T_FIELD;
		case KOR::Quantity::QT_FLUX :
		case KOR::Quantity::QT_BCFLUX :	return MORVA::Morva::T_FLUX;
		default :						return MORVA::Morva::T_REFERENCE;
	}
}

/*! Keyword of an assignment location, or its number when it has none. */
static std::string locationKeyword(int location) {
	if (location >= 0 && location < VALLORN::Assignment::NUM_AL)
		return VALLORN::KeywordList::Keyword("Assignment::location_t", location);
	return KOR::val2string(location);
}

/*! Index of the first cell whose cumulative step sum reaches the coordinate; -1 when none. */
static int cellAtCoordinate(const std::vector<double> & steps, double coordinate) {
	double sum = 0;
	for (std::size_t i = 0; i < steps.size(); ++i) {
		sum += steps[i];
		if (coordinate <= sum + COORDINATE_TOLERANCE)
			return static_cast<int>(i);
	}
	return -1;
}

/*! Refuses an output grid that would write more than MAX_OUTPUT_ROWS rows within the
	simulation from start over duration (absolute times, s): such a grid is a unit mistake
	and would fill the disk.
*/
static void checkOutputRowCount(const VALLORN::OutputGrid & g, double start, double duration, const char * funcId) {
	const double end = start + duration;
	double rows = 0;
	for (const VALLORN::Interval & iv : g.m_intervals) {
		const double step = iv.m_para[VALLORN::Interval::P_StepSize].m_value;
		const double from = std::max(iv.m_para[VALLORN::Interval::P_Start].m_value, start);
		const double to = std::min(iv.endTime(), end);
		if (!(step > 0) || !(to >= from))
			continue;
		rows += (to - from) / step + 1;
	}
	if (rows > MAX_OUTPUT_ROWS)
		throw KOR::Exception(KOR::FormatText(ERR_TOO_MANY_ROWS).arg(g.m_name).arg(rows, 0, 'g', 3)
							 .arg(MAX_OUTPUT_ROWS, 0, 'g', 3), funcId);
}

/*! A duration as shown in messages ("9.000 d"). */
static std::string timeText(double seconds) {
	if (seconds == 0)
		return TEXT_START_TIME;
	std::string text = KOR::Time::durationText(seconds);
	KOR::trimInPlace(text, " ");
	return text;
}

/*! True when the file exists and its header can be read. */
static bool readExistingFile(MORVA::Morva & existing, const KOR::Path & fname) {
	if (!fname.isFile())
		return false;
	try {
		// the header only: the rows are cut back by their byte positions, also a torn last row
		existing.read(fname, true);
	}
	catch (KOR::Exception &) {
		return false;
	}
	return true;
}


/*! Shortens a file to size bytes. Throws KOR::Exception ("[ModelImpl::createMorvaFiles]"). */
static void shortenFile(const KOR::Path & fname, std::uint64_t size) {
	std::error_code ec;
	std::filesystem::resize_file(std::filesystem::u8path(fname.str()), size, ec);
	if (ec)
		throw KOR::Exception(KOR::FormatText(ERR_CUT_BACK).arg(fname).arg(ec.message()), "[ModelImpl::createMorvaFiles]");
}

/*! Cuts an existing result file back to its rows at or before cutTime (absolute, s). */
static void cutBackFile(const KOR::Path & fname, double cutTime) {
	MORVA::Morva existing;
	if (!readExistingFile(existing, fname))
		return;	// reopening reports the file
	const std::uint64_t kept = existing.dataSizeUpTo(cutTime);
	if (kept < existing.m_fileSize)
		shortenFile(fname, kept);
}


// *** Assignment of outputs to elements and sides ***

void ModelImpl::assignOutputFiles(KOR::matrix_3d<ElementData> & elementMatrix, int direction,
								  KOR::matrix_3d<SideData> & sideMatrix)
{
	const char * const FUNC_ID = "[ModelImpl::assignOutputFiles]";
	const char * const heading = direction == 0 ? MSG_ASSIGN_VERTICAL : (direction == 1 ? MSG_ASSIGN_HORIZONTAL : MSG_ASSIGN_FRONTAL);
	KOR::message(heading, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;

	typedef VALLORN::Assignment A;
	for (const VALLORN::Assignment & a : project.assignments.m_assignments) {
		if (a.m_type != A::AT_Output)
			continue;

		unsigned int x1 = a.m_range.m_left, x2 = a.m_range.m_right;
		unsigned int y1 = a.m_range.m_bottom, y2 = a.m_range.m_top;
		unsigned int z1 = a.m_range.m_back, z2 = a.m_range.m_front;
		if (a.m_location == A::AL_Coordinate) {
			const int i = cellAtCoordinate(project.discretization.m_xSteps.m_values, a.m_x);
			const int j = cellAtCoordinate(project.discretization.m_ySteps.m_values, a.m_y);
			const int k = cellAtCoordinate(project.discretization.m_zSteps.m_values, a.m_z);
			if (i < 0 || j < 0 || k < 0)
				throw KOR::Exception(KOR::FormatText(ERR_COORDINATE_OUTSIDE).arg(a.m_reference)
									 .arg(a.m_x).arg(a.m_y).arg(a.m_z), FUNC_ID);
			x1 = x2 = static_cast<unsigned int>(i);
			y1 = y2 = static_cast<unsigned int>(j);
			z1 = z2 = static_cast<unsigned int>(k);
		}
		else if (x1 == VALLORN::Range::UNSET || x2 == VALLORN::Range::UNSET || y1 == VALLORN::Range::UNSET ||
				 y2 == VALLORN::Range::UNSET || z1 == VALLORN::Range::UNSET || z2 == VALLORN::Range::UNSET)
		{
			continue;	// incomplete ranges were dropped with a warning by the definition set-up
		}

		VALLORN::OutputFile * of = nullptr;
		for (VALLORN::OutputFile & f : project.outputs.files)
			if (f.m_name == a.m_reference) {
				of = &f;
				break;
			}
		if (of == nullptr)
			continue;	// the definition set-up rejects assignments without definition

		int quantityType = KOR::Quantity::NUM_QT;
		std::string quantityName;
		try {
			const KOR::Quantity & q = quantityManager.firstQuantityWithName(of->m_quantity);
			quantityType = q.m_type;
			quantityName = q.m_name;
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(ERR_UNKNOWN_QUANTITY).arg(of->m_name), FUNC_ID);
		}

		const bool state = quantityType == KOR::Quantity::QT_STATE;
		const bool source = quantityType == KOR::Quantity::QT_SOURCE;
		const bool flux = quantityType == KOR::Quantity::QT_FLUX;
		const bool bcflux = quantityType == KOR::Quantity::QT_BCFLUX;
		const int loc = a.m_location;
		bool admitted = false;
		if (loc == A::AL_Element)
			admitted = state || flux || source;
		else if (loc >= A::AL_Left && loc <= A::AL_Front)
			admitted = flux || bcflux;
		else if (loc == A::AL_Coordinate)
			admitted = state || source;
		if (!admitted)
			throw KOR::Exception(KOR::FormatText(ERR_INVALID_LOCATION).arg(locationKeyword(loc)).arg(quantityName), FUNC_ID);

		const bool sideSelection = (loc != A::AL_Element && loc != A::AL_Coordinate) || flux;
		auto addSide = [&](unsigned int i, unsigned int j, unsigned int k) {
			const int n = sideMatrix.at(i, j, k).n;
			if (n >= 0)
				of->m_objectIndices.insert(static_cast<unsigned int>(n));
		};
		for (unsigned int k = z1; k <= z2; ++k)
			for (unsigned int i = x1; i <= x2; ++i)
				for (unsigned int j = y1; j <= y2; ++j) {
					if (!sideSelection) {
						const int n = elementMatrix.at(i, j, k).n;
						if (n >= 0 && elementMatrix.at(i, j, k).mat != nullptr)
							of->m_objectIndices.insert(static_cast<unsigned int>(n));
						continue;
					}
					// range check of the cell, as for element outputs
					elementMatrix.at(i, j, k);
					const bool all = (loc == A::AL_Element);
					if (direction == 0) {
						if (all || loc == A::AL_Left)	addSide(i, j, k);
						if (all || loc == A::AL_Right)	addSide(i + 1, j, k);
					}
					else if (direction == 1) {
						if (all || loc == A::AL_Bottom)	addSide(i, j, k);
						if (all || loc == A::AL_Top)	addSide(i, j + 1, k);
					}
					else {
						if (all || loc == A::AL_Back)	addSide(i, j, k);
						if (all || loc == A::AL_Front)	addSide(i, j, k + 1);
					}
				}
	}
}


// *** Set-up ***

void ModelImpl::readContinuationBlock() {
	const char * const FUNC_ID = "[ModelImpl::createMorvaFiles]";
	const KOR::Path restartFile = directories.m_varDir / RESTART_FILE;
	if (!restartFile.isFile())
		throw KOR::Exception(KOR::FormatText(ERR_RESTART_FILE).arg(restartFile), FUNC_ID);
	auto refuse = [&](const std::string & reason) {
		return KOR::Exception(KOR::FormatText(ERR_RESTART_REFUSED).arg(restartFile).arg(reason), FUNC_ID);
	};

	double t = 0;
	std::vector<double> words;
	std::vector<TIVANO::RestartInput> stored;
	const std::string reason = TIVANO::SolverControlFramework::readLastBlock(restartFile, t, words, &stored);
	if (!reason.empty())
		throw refuse(reason);
	const std::string changes = TIVANO::RestartFile::inputChanges(stored, m_restartInputs);
	if (!changes.empty()) {
		if (!m_ignoreInputChanges)
			throw KOR::Exception(KOR::FormatText(ERR_INPUTS_CHANGED).arg(restartFile).arg(changes)
								 .arg(RESTART_IGNORE_CHANGES_OPTION), FUNC_ID);
		KOR::message(KOR::FormatText(MSG_INPUTS_CHANGED_IGNORED).arg(restartFile).arg(changes)
					 .arg(RESTART_IGNORE_CHANGES_OPTION), KOR::MSG_WARNING, FUNC_ID, 0);
	}
	if (!std::isfinite(t))
		throw refuse(KOR::FormatText(REASON_TIME_NOT_FINITE).arg(t).str());
	const double tEnd = endTime();
	if (!(t >= startTime() && t <= tEnd + END_TIME_TOLERANCE))
		throw refuse(KOR::FormatText(REASON_TIME_OUTSIDE).arg(t).arg(tEnd).str());
	const unsigned int n = unknownCount();
	if (words.size() < n)
		throw refuse(KOR::FormatText(REASON_TOO_FEW_VALUES).arg(static_cast<unsigned int>(words.size())).arg(n).str());
	for (std::size_t i = 0; i < words.size(); ++i) {
		if (!std::isfinite(words[i]))
			throw refuse(KOR::FormatText(REASON_VALUE_NOT_FINITE).arg(static_cast<unsigned int>(i + 1)).arg(t).arg(words[i]).str());
		// the integrals of time-reduced outputs follow the states; min/max outputs hold the
		// largest double as their reset value
		if (i < n && std::fabs(words[i]) > MAX_STATE_MAGNITUDE)
			throw refuse(KOR::FormatText(REASON_VALUE_TOO_LARGE).arg(static_cast<unsigned int>(i + 1)).arg(t).arg(words[i]).str());
	}
	m_continuationTime = t;
	m_continuationWords = words.size();
	m_continuationBlock.swap(words);
}


void ModelImpl::checkContinuationBlockSize() const {
	const char * const FUNC_ID = "[ModelImpl::createMorvaFiles]";
	const std::size_t modelWords = serializationSize() / 8;
	const unsigned int n = unknownCount();
	if (m_continuationWords != n + modelWords) {
		const KOR::Path restartFile = directories.m_varDir / RESTART_FILE;
		const std::string reason = KOR::FormatText(REASON_SIZE_MISMATCH).arg(static_cast<unsigned int>(m_continuationWords))
			.arg(static_cast<unsigned int>(n + modelWords)).arg(n).arg(static_cast<unsigned int>(modelWords)).str();
		throw KOR::Exception(KOR::FormatText(ERR_RESTART_REFUSED).arg(restartFile).arg(reason), FUNC_ID);
	}
}


void ModelImpl::checkContinuationBlockTime() {
	const char * const FUNC_ID = "[ModelImpl::createMorvaFiles]";
	const double start = project.init.interval.m_para[VALLORN::Interval::P_Start].m_value;
	const double t = m_continuationTime;
	// the model's own state in the order serialize() writes it: per time-reduced output its
	// integrals, last values and integrals at the last output (n words each), then the
	// time of its last output (moved on by the means only: the other time types keep the
	// start time of their run; -1 before the first output)
	std::size_t offset = unknownCount();
	for (std::size_t i = 0; i < outputData.size(); ++i) {
		const OutputData & od = outputData[i];
		const std::size_t n = od.integrals.size();
		if (n == 0)
			continue;
		offset += 3 * n;
		if (offset >= m_continuationBlock.size())
			return;	// refused by the size check before
		const double lastOutput = m_continuationBlock[offset];
		++offset;
		if (lastOutput < 0 || od.timeType != VALLORN::OutputFile::OTT_Mean)
			continue;
		const VALLORN::OutputGrid * grid = project.outputs.files[i].m_grid;
		const double next = grid != nullptr ? grid->nextOutputTime(lastOutput + start) - start : nextOutputTime(lastOutput);
		const double tolerance = std::max(TIME_TOLERANCE_ROWS, 1e-9 * std::fabs(t));
		if (lastOutput > t + tolerance || (std::isfinite(next) && next > lastOutput && t >= next + tolerance)) {
			const KOR::Path restartFile = directories.m_varDir / RESTART_FILE;
			// a forged time may be beyond any date
			const std::string lastText = lastOutput < MAX_TIME_TEXT ? timeText(lastOutput)
																	: KOR::FormatText("%1 s").arg(lastOutput).str();
			const std::string reason = KOR::FormatText(REASON_TIME_NOT_AFTER_OUTPUTS).arg(timeText(t))
				.arg(project.outputs.files[i].m_name).arg(lastText).str();
			throw KOR::Exception(KOR::FormatText(ERR_RESTART_REFUSED).arg(restartFile).arg(reason), FUNC_ID);
		}
	}
}


double ModelImpl::continuationCutTime() {
	const double start = project.init.interval.m_para[VALLORN::Interval::P_Start].m_value;
	const double t = m_continuationTime;
	const double next = nextOutputTime(t);
	const double margin = (std::isfinite(next) && next > t) ? 0.5 * (next - t) : CUT_MARGIN_WITHOUT_OUTPUT;
	return start + t + margin;
}


double ModelImpl::lastScheduledRow(const VALLORN::OutputGrid * grid) {
	const double start = project.init.interval.m_para[VALLORN::Interval::P_Start].m_value;
	const double restartTime = start + m_continuationTime;
	// output times after the start: a time-reduced output may write no row at the start itself
	double last = -std::numeric_limits<double>::infinity();
	double t = start;
	for (;;) {
		const double next = grid != nullptr ? grid->nextOutputTime(t) : nextOutputTime(t - start) + start;
		if (!(next > t) || next > restartTime + TIME_TOLERANCE_ROWS || next > start + endTime() + END_TIME_TOLERANCE)
			break;
		last = next;
		t = next;
	}
	return last;
}


void ModelImpl::checkRowsUpToContinuation(const KOR::Path & file, const std::vector<double> & rowTimes,
										  const VALLORN::OutputGrid * grid)
{
	const char * const FUNC_ID = "[ModelImpl::createMorvaFiles]";
	const double start = project.init.interval.m_para[VALLORN::Interval::P_Start].m_value;
	// rows repeated, of another run in between, or missing would stay in the file for good
	const RowTimesFault fault = findRowTimesFault(rowTimes);
	const unsigned int row = static_cast<unsigned int>(fault.row + 1);
	if (fault.kind == RowTimesFault::RTF_OutOfOrder)
		throw KOR::Exception(KOR::FormatText(ERR_RESULT_FILE_ORDER).arg(file).arg(row)
							 .arg(timeText(rowTimes[fault.row] - start)).arg(timeText(rowTimes[fault.row - 1] - start)), FUNC_ID);
	if (fault.kind == RowTimesFault::RTF_Gap)
		throw KOR::Exception(KOR::FormatText(ERR_RESULT_FILE_GAP).arg(file).arg(row)
							 .arg(timeText(rowTimes[fault.row] - start)).arg(timeText(fault.step)).arg(timeText(fault.regular)), FUNC_ID);

	// the first row at the start of the run, or at the grid's first output time after it
	const double first = grid != nullptr && !grid->isActive(start) ? grid->nextOutputTime(start) : start;
	if (std::isfinite(first) && first <= start + m_continuationTime + TIME_TOLERANCE_ROWS) {
		if (rowTimes.empty())
			throw KOR::Exception(KOR::FormatText(ERR_RESULT_FILE_SHORT).arg(file).arg(TEXT_NO_ROW)
								 .arg(timeText(first - start)).arg(timeText(m_continuationTime)), FUNC_ID);
		const double after = grid != nullptr ? grid->nextOutputTime(first) : nextOutputTime(first - start) + start;
		double tolerance = MIN_ROW_TIME_TOLERANCE;
		if (std::isfinite(after) && after > first)
			tolerance = std::max(tolerance, 0.5 * (after - first));
		// (a row at the start itself is written by a grid that was changed since)
		if (std::fabs(rowTimes.front() - first) > tolerance && std::fabs(rowTimes.front() - start) > MIN_ROW_TIME_TOLERANCE)
			throw KOR::Exception(KOR::FormatText(ERR_RESULT_FILE_FIRST_ROW).arg(file)
								 .arg(timeText(rowTimes.front() - start)).arg(timeText(first - start)), FUNC_ID);
	}

	const double lastRow = rowTimes.empty() ? -std::numeric_limits<double>::infinity() : rowTimes.back();
	const double expected = lastScheduledRow(grid);
	if (!std::isfinite(expected))
		return;	// no row is due before the restart time
	// times in a file are rounded to its time unit and precision: a row counts within half
	// an output step (at least a second)
	const double after = grid != nullptr ? grid->nextOutputTime(expected) : nextOutputTime(expected - start) + start;
	double tolerance = MIN_ROW_TIME_TOLERANCE;
	if (std::isfinite(after) && after > expected)
		tolerance = std::max(tolerance, 0.5 * (after - expected));
	if (lastRow >= expected - tolerance)
		return;
	const std::string lastText = std::isfinite(lastRow) ? timeText(lastRow - start) : std::string(TEXT_NO_ROW);
	throw KOR::Exception(KOR::FormatText(ERR_RESULT_FILE_SHORT).arg(file).arg(lastText)
						 .arg(timeText(expected - start)).arg(timeText(m_continuationTime)), FUNC_ID);
}


void ModelImpl::checkInterfaceOutputFiles() {
	const char * const FUNC_ID = "[ModelImpl::checkInterfaceOutputFiles]";
	const std::vector<VALLORN::Interface> & ifaces = project.conditions.interfaces;
	const double cutTime = continuationCutTime();
	for (const VALLORN::Interface & iface : ifaces) {
		if (iface.m_modelData == nullptr)
			continue;
		const VALLORN::BoundaryCond * pipe = pipeCondition(iface);
		if (pipe == nullptr)
			continue;
		for (int u = 0; u < VALLORN::BoundaryCond::NUM_O; ++u) {
			if (!pipe->m_outputs[u].isEnabled())
				continue;
			MORVA::Morva name;
			name.m_isBinary = project.outputs.binaryFormat.isEnabled();
			name.m_filename = directories.m_resultsDir / KOR::FormatText(MSG_INTERFACE_FILE_NAME).arg(iface.m_name)
				.arg(VALLORN::KeywordList::Keyword("BoundaryCond::output_t", u)).str();
			name.adjustFileName();
			MORVA::Morva existing;
			if (!readExistingFile(existing, name.m_filename))
				throw KOR::Exception(KOR::FormatText(ERR_RESULT_FILE_MISSING).arg(name.m_filename)
									 .arg(timeText(m_continuationTime)), FUNC_ID);
			try {
				existing.dataSizeUpTo(cutTime, nullptr, &m_continuationRowTimes);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatText(ERR_CUT_BACK).arg(name.m_filename).arg(ex.what()), FUNC_ID);
			}
			// these files get a row at every output time of the model
			checkRowsUpToContinuation(name.m_filename, m_continuationRowTimes, nullptr);
		}
	}
}


void ModelImpl::setupOutputs(bool restart) {
	const char * const FUNC_ID = "[ModelImpl::setupOutputs]";
	KOR::message(MSG_CREATING_FILES, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;

	// a run that cannot continue from its stored state must not touch any result file
	m_continuationTime = -1;
	m_continuationWords = 0;
	m_continuationFinished = false;
	collectRestartInputs();
	if (restart)
		readContinuationBlock();

	for (VALLORN::OutputGrid & g : project.outputs.grids) {
		g.setupIntervals();
		checkOutputRowCount(g, project.init.interval.m_para[VALLORN::Interval::P_Start].m_value,
							endTime(), FUNC_ID);
	}

	for (const VALLORN::OutputFile & of : project.outputs.files)
		if (of.m_objectIndices.empty())
			throw KOR::Exception(KOR::FormatText(ERR_NOT_ASSIGNED).arg(of.m_name), FUNC_ID);

	outputDefinitionCount = static_cast<unsigned int>(project.outputs.files.size());
	outputData.clear();
	outputData.resize(outputDefinitionCount);
	outputDue.assign(outputDefinitionCount, 0);
	for (unsigned int i = 0; i < outputDefinitionCount; ++i) {
		OutputData & od = outputData[i];
		od.file.reset(new MORVA::Morva);
		od.timeType = project.outputs.files[i].m_timeType;
		od.quantityIndex = -1;
		od.boundaryQuantityIndex = -1;
		od.quantityType = OutputData::UNRESOLVED_TYPE;
		od.boundarySignConvention = true;
		od.lastOutputTime = -1;
	}

	std::string geoFileName;
	unsigned int geoFileHash = 0;
	MORVA::GeoFile geo;
	createGeometryFile(geo, geoFileName, geoFileHash);
	std::vector<std::unique_ptr<MORVA::Morva> > existingFiles;
	resolveMorvaFiles(geoFileName, geoFileHash, restart, existingFiles);

	timeReductionActive = false;
	for (OutputData & od : outputData) {
		if (od.file == nullptr || od.timeType == VALLORN::OutputFile::OTT_None)
			continue;
		if (!timeReductionActive)
			KOR::message(KOR::FormatText(MSG_ENABLING_REDUCTION).arg(od.file->m_filename), KOR::MSG_PROGRESS, FUNC_ID, 1);
		const std::size_t n = od.file->m_spaceType == MORVA::Morva::ST_SINGLE ? od.file->m_indices.size() : 1;
		double reset = 0;
		if (od.timeType == VALLORN::OutputFile::OTT_Min)
			reset = std::numeric_limits<double>::max();
		else if (od.timeType == VALLORN::OutputFile::OTT_Max)
			reset = std::numeric_limits<double>::lowest();
		od.integrals.assign(n, reset);
		od.lastValues.assign(n, reset);
		od.lastOutputIntegrals.assign(n, 0);
		od.lastOutputTime = -1;
		timeReductionActive = true;
	}
	// the row of a due output, and the units it is converted with, belong to the record
	for (OutputData & od : outputData) {
		if (od.file == nullptr || od.quantityType == OutputData::UNRESOLVED_TYPE)
			continue;
		const std::size_t n = od.file->m_spaceType == MORVA::Morva::ST_SINGLE ? od.file->m_indices.size() : 1;
		od.row.assign(n, 0);
		od.rowIntegrals.assign(od.timeType == VALLORN::OutputFile::OTT_Mean ? n : 0, 0);
		od.fileUnit = KOR::Unit(od.file->m_valueUnit);
		od.baseUnit = KOR::Unit(od.fileUnit.baseUnitIndex());
	}

	// a restart changes files only after its block has passed every check, and only to cut
	// away what the continued run writes again; a finished run changes nothing
	std::vector<std::uint64_t> keptSizes(existingFiles.size(), 0);
	if (restart) {
		checkContinuationBlockSize();
		checkContinuationBlockTime();
		if (m_continuationTime >= endTime() - END_TIME_TOLERANCE) {
			m_continuationFinished = true;
			return;
		}
		const double cutTime = continuationCutTime();
		for (std::size_t i = 0; i < existingFiles.size(); ++i) {
			if (existingFiles[i] == nullptr)
				continue;
			try {
				keptSizes[i] = existingFiles[i]->dataSizeUpTo(cutTime, nullptr, &m_continuationRowTimes);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatText(ERR_CUT_BACK).arg(existingFiles[i]->m_filename).arg(ex.what()), FUNC_ID);
			}
			checkRowsUpToContinuation(existingFiles[i]->m_filename, m_continuationRowTimes, project.outputs.files[i].m_grid);
		}
		checkInterfaceOutputFiles();
	}
	writeGeometryFile(geo);
	createMorvaFiles(existingFiles, keptSizes);

	// pipe-model outputs of the interfaces
	interfaceOutputs.clear();
	const std::vector<VALLORN::Interface> & ifaces = project.conditions.interfaces;
	for (std::size_t ii = 0; ii < ifaces.size(); ++ii) {
		const VALLORN::Interface & iface = ifaces[ii];
		if (iface.m_modelData == nullptr)
			continue;
		const VALLORN::BoundaryCond * pipe = pipeCondition(iface);
		if (pipe == nullptr)
			continue;
		for (int u = 0; u < VALLORN::BoundaryCond::NUM_O; ++u) {
			if (!pipe->m_outputs[u].isEnabled())
				continue;
			KOR::Path fname;
			try {
				const char * keyword = VALLORN::KeywordList::Keyword("BoundaryCond::output_t", u);
				std::unique_ptr<MORVA::Morva> file(new MORVA::Morva);
				file->m_isBinary = project.outputs.binaryFormat.isEnabled();
				file->m_asciiPrecision = project.outputs.intPara[VALLORN::Outputs::IP_AsciiPrecision].m_value;
				file->m_filename = directories.m_resultsDir / KOR::FormatText(MSG_INTERFACE_FILE_NAME).arg(iface.m_name).arg(keyword).str();
				file->adjustFileName();
				fname = file->m_filename;
				file->m_type = MORVA::Morva::T_FIELD;
				file->m_spaceType = MORVA::Morva::ST_SINGLE;
				file->m_timeType = MORVA::Morva::TT_NONE;
				file->m_indices.assign(1, 0);
				file->m_quantity = VALLORN::KeywordList::Description("BoundaryCond::output_t", u);
				file->m_valueUnit = VALLORN::KeywordList::Unit("BoundaryCond::output_t", u);
				file->m_quantityKeyword.clear();
				file->m_projectFile = projectFileName.str();
				file->m_timeUnit = project.outputs.timeUnit.name();
				file->m_startYear = project.init.intPara[VALLORN::Init::IP_StartYear].m_value;
				file->m_geoFilename = KOR::Path(geoFileName);
				file->m_geoFileHash = geoFileHash;
				if (restart) {
					cutBackFile(fname, continuationCutTime());
					file->reopenForWriting(fname);	// a copy: the object's own name is cleared on reopening
				}
				else
					file->writeHeader();
				InterfaceOutputData io;
				io.file = std::move(file);
				io.iface = &iface;
				io.outputType = u;
				interfaceOutputs.push_back(std::move(io));
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatText(ERR_OPENING_FILE).arg(static_cast<unsigned int>(ii)).arg(fname), FUNC_ID);
			}
		}
	}

	lastStepTime = -1;
}


void ModelImpl::createGeometryFile(MORVA::GeoFile & geo, std::string & geoFileName, unsigned int & geoFileHash) {

	// materials table in material order; elements refer to their material's position
	for (const MM::Material & mat : materials) {
		MORVA::GeoFile::Material row;
		row.ID = static_cast<std::uint32_t>(mat.m_id);
		row.color = mat.m_identification.m_color;
		row.name = mat.m_identification.m_name.string("en", true);
		geo.m_materials.push_back(row);
	}
	for (const ElementData & e : elements) {
		MORVA::GeoFile::Element row;
		row.n = static_cast<std::uint32_t>(e.n);
		row.x = e.x;
		row.y = e.y;
		row.z = e.z;
		row.i = static_cast<std::uint32_t>(e.i);
		row.j = static_cast<std::uint32_t>(e.j);
		row.k = static_cast<std::uint32_t>(e.k);
		for (std::size_t m = 0; m < materials.size(); ++m)
			if (e.mat == &materials[m])
				row.matnr = static_cast<std::uint32_t>(m);
		geo.m_elements.push_back(row);
	}
	for (const SideData & s : sides) {
		MORVA::GeoFile::Side row;
		row.n = static_cast<std::uint32_t>(s.n);
		row.x = s.x;
		row.y = s.y;
		row.z = s.z;
		row.i = static_cast<std::uint32_t>(s.i);
		row.j = static_cast<std::uint32_t>(s.j);
		row.k = static_cast<std::uint32_t>(s.k);
		row.orientation = static_cast<std::uint32_t>(s.orientation);
		geo.m_sides.push_back(row);
	}
	geo.m_xWidths = project.discretization.m_xSteps.m_values;
	geo.m_yWidths = project.discretization.m_ySteps.m_values;
	geo.m_zWidths = project.discretization.m_zSteps.m_values;
	geo.m_isBinary = project.outputs.binaryFormat.isEnabled();

	// the construction text of the project file (materials up to the discretisation) names the file
	std::string construction;
	{
		std::ifstream in;
		if (KOR::openInputFile(in, projectDirectory / projectFileName)) {
			std::string line;
			bool inside = false;
			while (std::getline(in, line)) {
				if (!inside) {
					if (line.size() > MATERIALS_LINE_MIN && line.find(MATERIALS_TAG) != std::string::npos)
						inside = true;
					continue;
				}
				if (line.size() > DISCRETIZATION_LINE_MIN && line.find(DISCRETIZATION_END_TAG) != std::string::npos)
					break;
				construction += line;
			}
		}
	}
	const int constructionHash = KOR::SuperFastHash(construction);
	geo.m_filename = directories.m_resultsDir /
		(projectFileName.withoutExtension().str() + "_" + KOR::val2string(constructionHash));
	geo.adjustFileName();
	geoFileHash = geo.hashCode();
	geoFileName = geo.m_filename.filename().str();
}


void ModelImpl::writeGeometryFile(const MORVA::GeoFile & geo) {
	const char * const FUNC_ID = "[ModelImpl::createGeometryFile]";
	try {
		geo.write();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(ERR_WRITING_GEOMETRY).arg(geo.m_filename), FUNC_ID);
	}
}


void ModelImpl::resolveMorvaFiles(const std::string & geoFileName, unsigned int geoFileHash, bool restart,
								  std::vector<std::unique_ptr<MORVA::Morva> > & existingFiles)
{
	const char * const FUNC_ID = "[ModelImpl::createMorvaFiles]";

	// headers, quantity resolution and, on a restart, the checks of the existing files;
	// no existing file is changed here
	existingFiles.clear();
	existingFiles.resize(outputDefinitionCount);
	for (unsigned int i = 0; i < outputDefinitionCount; ++i) {
		OutputData & od = outputData[i];
		VALLORN::OutputFile & of = project.outputs.files[i];
		MORVA::Morva & file = *od.file;
		try {
			file.m_isBinary = project.outputs.binaryFormat.isEnabled();
			file.m_asciiPrecision = project.outputs.intPara[VALLORN::Outputs::IP_AsciiPrecision].m_value;
			file.m_startYear = project.init.intPara[VALLORN::Init::IP_StartYear].m_value;
			file.m_filename = directories.m_resultsDir / of.m_name;
			file.adjustFileName();
			file.m_projectFile = projectFileName.str();

			const std::set<KOR::Quantity> candidates = quantityManager.quantitiesWithName(of.m_quantity);
			if (candidates.empty()) {
				KOR::message(KOR::FormatText(MSG_NOT_GENERATED).arg(of.m_quantity), KOR::MSG_WARNING, FUNC_ID, 1);
				od.file.reset();
				continue;
			}
			if (candidates.size() > 2)
				throw KOR::Exception(KOR::FormatText(ERR_AMBIGUOUS).arg(of.m_quantity), FUNC_ID);
			const KOR::Quantity & q = *candidates.begin();
			if (candidates.size() == 2 &&
				(q.m_type != KOR::Quantity::QT_FLUX || candidates.rbegin()->m_type != KOR::Quantity::QT_BCFLUX))
			{
				throw KOR::Exception(KOR::FormatText(ERR_NOT_FLUX_PAIR).arg(of.m_quantity), FUNC_ID);
			}

			try {
				od.quantityIndex = static_cast<int>(resolveQuantityIndex(q));
			}
			catch (KOR::Exception &) {
				KOR::message(KOR::FormatText(MSG_NOT_GENERATED).arg(of.m_quantity), KOR::MSG_WARNING, FUNC_ID, 1);
				od.file.reset();
				continue;
			}
			if (candidates.size() == 2) {
				try {
					od.boundaryQuantityIndex = static_cast<int>(resolveQuantityIndex(*candidates.rbegin()));
				}
				catch (KOR::Exception &) {
					KOR::message(KOR::FormatText(MSG_BCFLUX_NOT_GENERATED).arg(of.m_quantity), KOR::MSG_WARNING, FUNC_ID, 1);
					od.boundaryQuantityIndex = -1;
				}
			}
			else
				od.boundaryQuantityIndex = od.quantityIndex;

			if (q.m_type >= OutputData::UNRESOLVED_TYPE || q.m_type < 0)
				throw KOR::Exception(KOR::FormatText(ERR_INVALID_TYPE).arg(q.m_name), FUNC_ID);
			file.m_type = morvaFileType(q.m_type);
			od.quantityType = q.m_type;

			file.m_spaceType = morvaSpaceType(of.m_spaceType);
			file.m_timeType = morvaTimeType(of.m_timeType);
			const KOR::Unit computed = KOR::UnitList::integralQuantity(q.m_unit,
				of.m_spaceType == VALLORN::OutputFile::OST_Integral, of.m_timeType == VALLORN::OutputFile::OTT_Integral);
			file.m_valueUnit = computed.name();
			if (!of.m_unit.empty()) {
				KOR::Unit requested;
				try {
					requested = KOR::Unit(of.m_unit);
				}
				catch (KOR::Exception & ex) {
					throw KOR::Exception(ex, KOR::FormatText(ERR_INVALID_UNIT).arg(of.m_unit).arg(of.m_name), FUNC_ID);
				}
				od.spaceDivisor = 1;
				if (requested.baseUnitIndex() != computed.baseUnitIndex()) {
					// a volume integral per square metre of a wall or per metre of a section
					od.spaceDivisor = of.m_spaceType == VALLORN::OutputFile::OST_Integral &&
									  (q.m_type == KOR::Quantity::QT_STATE || q.m_type == KOR::Quantity::QT_SOURCE)
									  ? integralCrossSection(computed, requested) : 0;
					if (!(od.spaceDivisor > 0))
						throw KOR::Exception(KOR::FormatText(ERR_UNIT_NOT_CONVERTIBLE).arg(of.m_unit).arg(of.m_name)
											 .arg(computed.name()).arg(q.m_name), FUNC_ID);
				}
				file.m_valueUnit = requested.name();
			}

			file.m_timeUnit = project.outputs.timeUnit.name();
			file.m_quantity = q.m_description;
			file.m_quantityKeyword = of.m_quantity;
			file.m_indices.clear();
			if (file.m_type == MORVA::Morva::T_FIELD || file.m_type == MORVA::Morva::T_FLUX)
				file.m_indices.assign(of.m_objectIndices.begin(), of.m_objectIndices.end());

			if (file.m_type == MORVA::Morva::T_FLUX) {
				for (unsigned int s : of.m_objectIndices)
					if (s < sides.size() && sides[s].assignedInterface == nullptr)
						od.boundarySignConvention = false;
				if (!od.boundarySignConvention && q.m_type == KOR::Quantity::QT_BCFLUX)
					throw KOR::Exception(KOR::FormatText(ERR_BCFLUX_INTERNAL).arg(q.m_name), FUNC_ID);
				KOR::message(KOR::FormatText(od.boundarySignConvention ? MSG_BOUNDARY_CONVENTION : MSG_FIELD_CONVENTION)
							 .arg(of.m_name), KOR::MSG_PROGRESS, FUNC_ID, 1);
			}

			file.m_geoFilename = KOR::Path(geoFileName);
			file.m_geoFileHash = geoFileHash;

			if (restart) {
				std::unique_ptr<MORVA::Morva> existing(new MORVA::Morva);
				// a continued file without the rows before the restart time would look like a
				// complete run: a missing file or an unreadable header ends the continuation
				if (!readExistingFile(*existing, file.m_filename))
					throw KOR::Exception(KOR::FormatText(ERR_RESULT_FILE_MISSING).arg(file.m_filename)
										 .arg(timeText(m_continuationTime)), FUNC_ID);
				// the existing header must describe the same output
				if (existing->m_spaceType != file.m_spaceType || existing->m_timeType != file.m_timeType)
				{
					throw KOR::Exception(ERR_MISMATCH_TYPES, FUNC_ID);
				}
				if (existing->m_indices != file.m_indices)
					throw KOR::Exception(ERR_MISMATCH_INDICES, FUNC_ID);
				if (existing->m_timeUnit != file.m_timeUnit)
					throw KOR::Exception(ERR_MISMATCH_TIME_UNIT, FUNC_ID);
				if (!of.m_unit.empty() && existing->m_valueUnit != file.m_valueUnit)
					throw KOR::Exception(ERR_MISMATCH_VALUE_UNIT, FUNC_ID);
				existingFiles[i] = std::move(existing);
			}
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(ERR_INITIALIZING_FILE).arg(of.m_name), FUNC_ID);
		}
	}

}


void ModelImpl::createMorvaFiles(std::vector<std::unique_ptr<MORVA::Morva> > & existingFiles,
								 const std::vector<std::uint64_t> & keptSizes)
{
	const char * const FUNC_ID = "[ModelImpl::createMorvaFiles]";
	// create the files, or cut back and reopen the existing ones
	for (unsigned int i = 0; i < outputDefinitionCount; ++i) {
		OutputData & od = outputData[i];
		if (od.file == nullptr)
			continue;
		MORVA::Morva & file = *od.file;
		try {
			MORVA::Morva * existing = existingFiles[i].get();
			if (existing == nullptr) {
				file.writeHeader();
				continue;
			}
			// one shortening of the file: the kept rows stay byte for byte as they are
			if (keptSizes[i] < existing->m_fileSize)
				shortenFile(file.m_filename, keptSizes[i]);
			existingFiles[i].reset();
			// a copy: reopenForWriting() clears the object, its own file name included
			const KOR::Path fname = file.m_filename;
			file.reopenForWriting(fname);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(ERR_OPENING_FILE).arg(i).arg(project.outputs.files[i].m_name), FUNC_ID);
		}
	}
}


void ModelImpl::cutOutputFilesBack(double t) {
	const char * const FUNC_ID = "[ModelImpl::cutOutputFilesBack]";
	const double start = project.init.interval.m_para[VALLORN::Interval::P_Start].m_value;
	const double next = nextOutputTime(t);
	const double margin = (std::isfinite(next) && next > t) ? 0.5 * (next - t) : CUT_MARGIN_WITHOUT_OUTPUT;
	// at the start the rows of the start time go as well: the next step writes them again
	const double cutTime = start + t + (t > startTime() ? margin : -margin);
	auto cut = [&](MORVA::Morva & file) {
		// a copy: reopenForWriting() clears the object, its own file name included
		const KOR::Path fname = file.m_filename;
		try {
			file.flushRows();
			file.closeFile();
			cutBackFile(fname, cutTime);
			file.reopenForWriting(fname);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(ERR_CUT_BACK_STATE).arg(fname), FUNC_ID);
		}
	};
	for (OutputData & od : outputData)
		if (od.file != nullptr)
			cut(*od.file);
	for (InterfaceOutputData & io : interfaceOutputs)
		if (io.file != nullptr)
			cut(*io.file);
}


// *** Evaluation ***

void ModelImpl::evaluateElementOutput(OutputData & od, unsigned int definition) {
	const int slot = od.quantityIndex;
	const ValueTable & values =
		od.quantityType == KOR::Quantity::QT_SOURCE ? elementSources : elementStates;
	reduceOverSpace(project.outputs.files[definition].m_spaceType, od.file->m_indices,
					[&](unsigned int e) { return values[e][slot]; },
					[&](unsigned int e) { return elements[e].V; }, outputValueBuffer.data());
	if (od.spaceDivisor != 1)
		outputValueBuffer[0] /= od.spaceDivisor;
}


double ModelImpl::integralCrossSection(const KOR::Unit & computed, const KOR::Unit & requested) const {
	if (elements.empty() || project.discretization.geometryType() == VALLORN::Disc::G_RSym)
		return 0;
	const auto isPer = [&](const char * length) {
		try {
			return KOR::Unit(computed.name() + "/" + length).baseUnitIndex() == requested.baseUnitIndex();
		}
		catch (KOR::Exception &) {
			return false;
		}
	};
	const ElementData & e = elements.front();
	const int dimension = stepGridDimension();
	// every element of a 1D grid has the same cross-section, every element of a 2D grid the
	// same depth
	if (dimension == 0 && isPer("m2"))
		return (project.discretization.m_xSteps.m_values.size() == 1 &&
				project.discretization.m_ySteps.m_values.size() > 1) ? e.dx * e.dz : e.dy * e.dz;
	if (dimension == 1 && isPer("m"))
		return e.dz;
	return 0;
}


int ModelImpl::stepGridDimension() const {
	const std::size_t nx = project.discretization.m_xSteps.m_values.size();
	const std::size_t ny = project.discretization.m_ySteps.m_values.size();
	const std::size_t nz = project.discretization.m_zSteps.m_values.size();
	if (nz > 1)
		return 2;
	return (nx <= 1 || ny <= 1) ? 0 : 1;
}


double ModelImpl::sideFluxValue(const OutputData & od, unsigned int side) const {
	const SideData & s = sides[side];
	if (s.assignedInterface == nullptr)
		return sideFluxes[side][od.quantityIndex];
	if (od.boundaryQuantityIndex < 0)
		return 0;
	const double v = sideFluxes[side][od.boundaryQuantityIndex];
	// boundary flux sign convention: positive into the construction
	return (od.boundarySignConvention && s.elementLeft != nullptr) ? -v : v;
}


void ModelImpl::evaluateFluxOutput(OutputData & od, unsigned int definition) {
	reduceOverSpace(project.outputs.files[definition].m_spaceType, od.file->m_indices,
					[&](unsigned int s) { return sideFluxValue(od, s); },
					[&](unsigned int s) { return sides[s].area; }, outputValueBuffer.data());
}


void ModelImpl::timeIntegralOutput(OutputData & od, unsigned int definition, double t) {
	// the value at the output time: the model was evaluated at the integrator's interpolated
	// state of t, so the part of the step up to t (or, for a time before the end of the last
	// step, the part after t taken away) is a trapezoid as well
	if (t != lastStepTime) {
		if (od.quantityType == KOR::Quantity::QT_STATE || od.quantityType == KOR::Quantity::QT_SOURCE)
			evaluateElementOutput(od, definition);
		else
			evaluateFluxOutput(od, definition);
	}
	else
		std::copy(od.lastValues.begin(), od.lastValues.end(), outputValueBuffer.begin());
	const double halfStep = 0.5 * (t - lastStepTime);
	for (std::size_t j = 0; j < od.integrals.size(); ++j)
		outputValueBuffer[j] = od.integrals[j] + halfStep * (od.lastValues[j] + outputValueBuffer[j]);
}


void ModelImpl::integrateTimeReducedOutputs(double t) {
	// the factor as the trapezoid's product forms it, left to right
	const double halfStep = 0.5 * (t - lastStepTime);
	for (unsigned int i = 0; i < outputData.size(); ++i) {
		OutputData & od = outputData[i];
		if (od.file == nullptr || od.timeType == VALLORN::OutputFile::OTT_None)
			continue;
		const std::size_t n = od.integrals.size();
		const bool trapezoid = od.timeType != VALLORN::OutputFile::OTT_Min && od.timeType != VALLORN::OutputFile::OTT_Max;
		if (trapezoid && od.quantityType == KOR::Quantity::QT_STATE && od.spaceDivisor == 1
			&& project.outputs.files[i].m_spaceType == VALLORN::OutputFile::OST_Single && od.file->m_indices.size() == n)
		{
			// each element's own value (the ice criterion of every element): straight from the
			// states into the trapezoids, the values of the loops below without the buffer
			const unsigned int * index = od.file->m_indices.data();
			const unsigned int slot = static_cast<unsigned int>(od.quantityIndex);
			double * last = od.lastValues.data();
			double * integral = od.integrals.data();
			for (std::size_t j = 0; j < n; ++j) {
				const double now = elementStates[index[j]][slot];
				integral[j] += halfStep * (last[j] + now);
				last[j] = now;
			}
			continue;
		}
		if (od.quantityType == KOR::Quantity::QT_STATE || od.quantityType == KOR::Quantity::QT_SOURCE)
			evaluateElementOutput(od, i);
		else if (od.quantityType == KOR::Quantity::QT_FLUX || od.quantityType == KOR::Quantity::QT_BCFLUX)
			evaluateFluxOutput(od, i);
		else
			continue;
		// one loop per time type, over arrays the compiler vectorises
		double * last = od.lastValues.data();
		const double * now = outputValueBuffer.data();
		switch (od.timeType) {
			case VALLORN::OutputFile::OTT_Min :
				for (std::size_t j = 0; j < n; ++j)
					last[j] = std::min(last[j], now[j]);
				break;
			case VALLORN::OutputFile::OTT_Max :
				for (std::size_t j = 0; j < n; ++j)
					last[j] = std::max(last[j], now[j]);
				break;
			default : {
				// trapezoid of the values at the start and the end of the step: second order
				// in the step, where the end value alone (rectangle) is first order
				double * integral = od.integrals.data();
				for (std::size_t j = 0; j < n; ++j) {
					integral[j] += halfStep * (last[j] + now[j]);
					last[j] = now[j];
				}
			}
		}
	}
	lastStepTime = t;
}


bool ModelImpl::updateOutputDataForWriting(OutputData & od, unsigned int definition, bool commit) {
	const char * const FUNC_ID = "[ModelImpl::updateOutputDataForWriting]";
	const double t = m_t;
	const int tt = od.timeType;
	const bool reducedFromStart = tt == VALLORN::OutputFile::OTT_Mean || tt == VALLORN::OutputFile::OTT_Min ||
								  tt == VALLORN::OutputFile::OTT_Max;
	if (tt == VALLORN::OutputFile::OTT_None || (reducedFromStart && t == startTime())) {
		switch (od.quantityType) {
			case KOR::Quantity::QT_STATE :
			case KOR::Quantity::QT_SOURCE :	evaluateElementOutput(od, definition); return true;
			case KOR::Quantity::QT_FLUX :
			case KOR::Quantity::QT_BCFLUX :	evaluateFluxOutput(od, definition); return true;
			case OutputData::UNRESOLVED_TYPE : return false;
			default : throw KOR::Exception(ERR_UNSUPPORTED_TYPE, FUNC_ID);
		}
	}
	const std::size_t n = od.integrals.size();
	switch (tt) {
		case VALLORN::OutputFile::OTT_Integral :
			if (od.quantityType < 0 || od.quantityType > KOR::Quantity::QT_SOURCE)
				return false;
			timeIntegralOutput(od, definition, t);
			return true;

		case VALLORN::OutputFile::OTT_Mean : {
			if (od.quantityType < 0 || od.quantityType > KOR::Quantity::QT_SOURCE)
				return false;
			timeIntegralOutput(od, definition, t);
			const double d = t - od.lastOutputTime;
			if (d > 0) {
				// the integrals are kept for commitOutputRow()
				const bool keep = od.rowIntegrals.size() == n;
				for (std::size_t j = 0; j < n; ++j) {
					const double integral = outputValueBuffer[j];
					outputValueBuffer[j] = (integral - od.lastOutputIntegrals[j]) / d;
					if (keep)
						od.rowIntegrals[j] = integral;
					if (commit)
						od.lastOutputIntegrals[j] = integral;
				}
			}
			if (commit)
				od.lastOutputTime = t;
			return true;
		}

		case VALLORN::OutputFile::OTT_Min :
		case VALLORN::OutputFile::OTT_Max : {
			const double reset = tt == VALLORN::OutputFile::OTT_Min ? std::numeric_limits<double>::max()
																	: std::numeric_limits<double>::lowest();
			for (std::size_t j = 0; j < n; ++j) {
				outputValueBuffer[j] = od.lastValues[j];
				if (commit) {
					od.integrals[j] = reset;
					od.lastValues[j] = reset;
				}
			}
			return true;
		}
		default :
			return false;
	}
}


std::size_t ModelImpl::dueOutputRowInFileUnit(unsigned int definition, double x, bool force) {
	OutputData & od = outputData[definition];
	if (od.file == nullptr)
		return 0;
	const VALLORN::OutputFile & of = project.outputs.files[definition];
	if (!force && (of.m_grid == nullptr || !of.m_grid->isActive(x)))
		return 0;
	if (!updateOutputDataForWriting(od, definition, false))
		return 0;
	const std::size_t n = od.row.size();
	const KOR::UnitList & units = KOR::UnitList::instance();
	for (std::size_t j = 0; j < n; ++j) {
		double v = outputValueBuffer[j];
		units.convert(od.baseUnit, od.fileUnit, v);
		od.row[j] = v;
	}
	return n;
}


void ModelImpl::commitOutputRow(OutputData & od) {
	// the branches of updateOutputDataForWriting() that change the state with commit
	const double t = m_t;
	const int tt = od.timeType;
	const bool reducedFromStart = tt == VALLORN::OutputFile::OTT_Mean || tt == VALLORN::OutputFile::OTT_Min ||
								  tt == VALLORN::OutputFile::OTT_Max;
	if (tt == VALLORN::OutputFile::OTT_None || (reducedFromStart && t == startTime()))
		return;
	switch (tt) {
		case VALLORN::OutputFile::OTT_Mean :
			if (t - od.lastOutputTime > 0)
				std::copy(od.rowIntegrals.begin(), od.rowIntegrals.end(), od.lastOutputIntegrals.begin());
			od.lastOutputTime = t;
			break;
		case VALLORN::OutputFile::OTT_Min :
		case VALLORN::OutputFile::OTT_Max : {
			const double reset = tt == VALLORN::OutputFile::OTT_Min ? std::numeric_limits<double>::max()
																	: std::numeric_limits<double>::lowest();
			std::fill(od.integrals.begin(), od.integrals.end(), reset);
			std::fill(od.lastValues.begin(), od.lastValues.end(), reset);
			break;
		}
		default :
			break;
	}
}


void ModelImpl::updateElementOutputQuantities() {
	AbstractModuleBE & be = *balanceEquationModule;
	const int elementCount = static_cast<int>(m_elementCount);
	// the element ranges and the team of the evaluation, which leaves every range's states in
	// the cache of the processor that computed them: a loop of one thread fetches them all
	// from the caches of the others (with 8 threads that loop took 7 times as long as with
	// one). Each element writes only its own states, so the values do not depend on the team.
	const int useful = static_cast<int>(std::max(1u, m_elementCount / std::max(1u, minElementsPerThread)));
	const int teamSize = std::min(omp_get_max_threads(), useful);
	if (teamSize <= 1 || omp_in_parallel()) {
		for (int e = 0; e < elementCount; ++e)
			be.updateOutputQuantities(static_cast<unsigned int>(e));
		return;
	}
	// an exception never leaves the region: the first one is kept and thrown after it
	std::exception_ptr failure;
	#pragma omp parallel num_threads(teamSize)
	{
		unsigned int first = 0, last = 0;
		evaluationChunk(omp_get_num_threads(), omp_get_thread_num(), first, last);
		try {
			for (unsigned int e = first; e < last; ++e)
				be.updateOutputQuantities(e);
		}
		catch (...) {
			#pragma omp critical(VALLORN_MODEL_ModelImplOutputs_failure)
			if (!failure)
				failure = std::current_exception();
		}
	}
	if (failure)
		std::rethrow_exception(failure);
}


void ModelImpl::updateModuleOutputQuantities() {
	if (balanceEquationModule != nullptr)
		updateElementOutputQuantities();
	for (auto & m : fluxModules)
		for (unsigned int s = 0; s < sides.size(); ++s)
			m->updateOutputQuantities(s);
	for (auto & m : sourceModules)
		for (unsigned int e = 0; e < elements.size(); ++e)
			m->updateOutputQuantities(e);
}


void ModelImpl::ownStateBackTo(double t, const double * y) {
	if (!timeReductionActive || lastStepTime == -1 || !(t < lastStepTime))
		return;
	// the model at (t, y), as for the outputs of t; a step back from the end of the last step
	// takes the trapezoid of the part after t off the integrals, which then hold the integrals
	// the rows of t were computed from (timeIntegralOutput()), and the values of t become the
	// values of the last step
	setTime(t);
	setY(y);
	ydot(nullptr);
	++outsideRhsEvaluations;
	updateModuleOutputQuantities();
	integrateTimeReducedOutputs(t);
}


void ModelImpl::writeOutputData(bool force) {
	updateModuleOutputQuantities();

	const double x = m_t + project.init.interval.m_para[VALLORN::Interval::P_Start].m_value;
	// A value that is no finite number (a diverging solution, a forged restart file) must not
	// reach a result file, where it would pass for a result. All values of this time are
	// checked first, so that either every file gets its row or none does. The outputs of a
	// failed run (force) show the state the integrator failed at, whatever it is.
	// Each due row is evaluated once, into its record; the rows are written once all are known.
	const unsigned int outputCount = static_cast<unsigned int>(outputData.size());
	for (unsigned int i = 0; i < outputCount; ++i) {
		// in the file's unit, which may overflow where the base unit did not
		const std::size_t n = dueOutputRowInFileUnit(i, x, force);
		outputDue[i] = n > 0;
		if (n > 0 && !force)
			checkOutputValuesFinite(project.outputs.files[i].m_name, outputData[i].row.data(), n);
	}
	for (const InterfaceOutputData & io : interfaceOutputs) {
		if (force || io.iface == nullptr || io.iface->m_modelData == nullptr)
			continue;
		double v = io.iface->m_modelData->boundaryConditionOutput(io.outputType);
		const KOR::Unit target(io.file->m_valueUnit);
		KOR::UnitList::instance().convert(KOR::Unit(target.baseUnitIndex()), target, v);
		checkOutputValuesFinite(io.file->m_filename.filename().withoutExtension().str(), &v, 1);
	}

	for (unsigned int i = 0; i < outputCount; ++i) {
		if (!outputDue[i])
			continue;
		OutputData & od = outputData[i];
		commitOutputRow(od);
		od.file->appendData(x, od.row.data());
	}
	for (InterfaceOutputData & io : interfaceOutputs) {
		if (io.iface == nullptr || io.iface->m_modelData == nullptr)
			continue;
		// the pipe model keeps base units (K, W); the file carries its own unit (C for temperatures)
		double v = io.iface->m_modelData->boundaryConditionOutput(io.outputType);
		const KOR::Unit target(io.file->m_valueUnit);
		KOR::UnitList::instance().convert(KOR::Unit(target.baseUnitIndex()), target, v);
		io.file->appendData(x, &v);
	}
	// rows kept in memory reach the files at least this often, also where no restart file
	// asks for them (a run killed without one keeps its rows up to a moment before)
	if (m_outputRowBlocks) {
		const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
		if (now - m_lastRowFlush >= OUTPUT_ROW_FLUSH_INTERVAL)
			flushOutputs();
	}
}


void ModelImpl::setOutputRowBlocks(bool on) {
	const std::size_t bytes = on ? OUTPUT_ROW_BLOCK_BYTES : 0;
	for (OutputData & od : outputData)
		if (od.file != nullptr)
			od.file->setRowBlockSize(bytes);
	for (InterfaceOutputData & io : interfaceOutputs)
		if (io.file != nullptr)
			io.file->setRowBlockSize(bytes);
	m_outputRowBlocks = on;
	m_lastRowFlush = std::chrono::steady_clock::now();
}


void ModelImpl::flushOutputs() {
	for (OutputData & od : outputData)
		if (od.file != nullptr)
			od.file->flushRows();
	for (InterfaceOutputData & io : interfaceOutputs)
		if (io.file != nullptr)
			io.file->flushRows();
	m_lastRowFlush = std::chrono::steady_clock::now();
}


void ModelImpl::checkOutputValuesFinite(const std::string & name, const double * values, std::size_t n) const {
	for (std::size_t j = 0; j < n; ++j)
		if (!std::isfinite(values[j]))
			throw KOR::Exception(KOR::FormatText(ERR_OUTPUT_NOT_FINITE).arg(name).arg(values[j])
								 .arg(timeText(m_t)).arg(static_cast<unsigned int>(j + 1)), "[ModelImpl::writeOutputData]");
}


bool ModelImpl::currentOutputValue(unsigned int definition, double & value) {
	if (definition >= outputData.size() || outputValueBuffer.empty())
		return false;
	if (!updateOutputDataForWriting(outputData[definition], definition, false))
		return false;
	value = outputValueBuffer[0];
	return true;
}


void ModelImpl::writeOutputs(double t, const double * y) {
	// the evaluation counts as model evaluation, the rest as output writing
	TIVANO::startTimer(TIVANO::ProfilingTimers::TI_RHS_EVALUATION);
	setTime(t);
	setY(y);
	ydot(nullptr);
	++outsideRhsEvaluations;
	TIVANO::stopTimer(TIVANO::ProfilingTimers::TI_RHS_EVALUATION);
	TIVANO::startTimer(TIVANO::ProfilingTimers::TI_OUTPUT_WRITING);
	m_feedback.writeFeedback(t, false);
	writeOutputData(false);
	TIVANO::stopTimer(TIVANO::ProfilingTimers::TI_OUTPUT_WRITING);
}


double ModelImpl::nextOutputTime(double t) {
	const double start = project.init.interval.m_para[VALLORN::Interval::P_Start].m_value;
	double next = std::numeric_limits<double>::max();
	for (const VALLORN::OutputGrid & g : project.outputs.grids)
		next = std::min(next, g.nextOutputTime(t + start));
	return next - start;
}


TIVANO::OutputScheduler * ModelImpl::outputScheduler() {
	return this;
}


void ModelImpl::writeFailureOutputs() {
	auto moveToFailureFile = [](MORVA::Morva & file) {
		file.closeFile();
		const KOR::Path failureName(file.m_filename.withoutExtension().str() + FAILURE_MARK + file.m_filename.extension());
		file.m_filename = failureName;
		file.writeHeader();
	};
	for (OutputData & od : outputData)
		if (od.file != nullptr)
			moveToFailureFile(*od.file);
	for (InterfaceOutputData & io : interfaceOutputs)
		if (io.file != nullptr)
			moveToFailureFile(*io.file);
	writeOutputData(true);
}


// *** Layers of a one-dimensional construction ***

std::vector<LayerInfo> ModelImpl::collectLayerList() const {
	std::vector<LayerInfo> layers;
	const std::size_t nx = project.discretization.m_xSteps.m_values.size();
	const std::size_t ny = project.discretization.m_ySteps.m_values.size();
	const std::size_t nz = project.discretization.m_zSteps.m_values.size();
	LayerAxis axis;
	if (nz > 1 || !LayerAxis::find(nx, ny, axis))
		return layers;

	const std::size_t n = axis.cellCount();
	std::vector<std::string> names(n);
	for (const VALLORN::Assignment & a : project.assignments.m_assignments) {
		if (a.m_type != VALLORN::Assignment::AT_Material)
			continue;
		const unsigned int first = axis.first(a.m_range);
		const unsigned int last = axis.last(a.m_range);
		if (first == VALLORN::Range::UNSET || last == VALLORN::Range::UNSET)
			continue;
		for (std::size_t c = first; c <= last && c < n; ++c)
			names[c] = a.m_reference;
	}
	for (std::size_t c = 0; c < n; ++c) {
		if (!layers.empty() && layers.back().name == names[c]) {
			layers.back().lastIndex = static_cast<unsigned int>(c);
			continue;
		}
		LayerInfo l;
		l.name = names[c];
		l.firstIndex = l.lastIndex = static_cast<unsigned int>(c);
		layers.push_back(l);
	}
	return layers;
}

} // namespace VALLORN_MODEL
