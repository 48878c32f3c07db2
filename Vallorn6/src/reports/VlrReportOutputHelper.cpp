/*
 * Works out from the project file's path what a solver run left behind, and loads the
 * moisture-mass series for the assessments the project asks for. setProject() must come first,
 * since readResults() takes path, interval and assessment types from the stored project.
 * readResults() sets the state flags and hands each expected file to readSeries(), which appends a
 * record or adds a note; stateText() and the two settings queries only read these members. Series
 * and notes are not cleared here, so a second reading needs a fresh object.
 */
#include "VlrReportOutputHelper.h"

#include <cassert>
#include <vector>

#include <QString>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <MORVA_Morva.h>
#include <TIVANO_SolverControlFramework.h>
#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrReportSettings.h"

const char * const VlrReportOutputHelper::YEARLY_FILE = "Internal_MoistMassIntegral.v6o";
const char * const VlrReportOutputHelper::HOURLY_FILE = "Internal_MoistMassIntegral_1h.v6o";
const char * const VlrReportOutputHelper::LAYER_FILE_PREFIX = "Internal_MoistMassIntegral_1h_";

namespace {

bool containsNoCase(const std::string & text, const char * word) {
	return QString::fromStdString(text).contains(QLatin1String(word), Qt::CaseInsensitive);
}

} // namespace


void VlrReportOutputHelper::setProject(const VALLORN::Project * project) {
	assert(project != nullptr && "project != nullptr (VlrReportOutputHelper)");
	m_project = project;
	// A substring test that ignores case: a module name containing both words sets both flags.
	m_hasHeatBalance = containsNoCase(project->init.balanceEquationModule, "Heat");
	m_hasMoistureBalance = containsNoCase(project->init.balanceEquationModule, "Moisture");
}


double VlrReportOutputHelper::lastRestartTime(const KOR::Path & restartFile) {
	// the solver's own reader: the file header, the blocks and their checksums; the time
	// reached is that of the last complete block
	double t = 0;
	std::vector<double> words;
	// A non-empty return value counts as failure and gives 0, whatever t holds by then.
	if (!TIVANO::SolverControlFramework::readLastBlock(restartFile, t, words).empty())
		return 0;
	return t;
}


VlrReportOutputHelper::ReadState VlrReportOutputHelper::readResults(int layerCount) {
	assert(m_project != nullptr && "m_project != nullptr (VlrReportOutputHelper)");
	std::string projectFile = m_project->projectFile;
	// The project's own path takes precedence; hasInstance() keeps the fallback from being asked
	// when there is no handler.
	if (projectFile.empty() && VlrProjectHandler::hasInstance())
		projectFile = VlrProjectHandler::instance().projectFile().toStdString();
	if (projectFile.empty()) {
		m_outputDirectoryKnown = false;
		return RS_NoOutputDirectory;
	}
	// A project file /work/wall.xyz gives the directory /work/wall, with the restart file in
	// /work/wall/var/restart.bin and the series in /work/wall/results.
	const KOR::Path outputDirectory = KOR::Path(projectFile).withoutExtension();
	KOR::Path restartFile = outputDirectory;
	restartFile /= "var";
	restartFile /= "restart.bin";
	m_resultsDirectory = outputDirectory;
	m_resultsDirectory /= "results";
	m_resultsAvailable = m_resultsDirectory.isDirectory() && restartFile.isFile();

	m_restartTime = lastRestartTime(restartFile);
	m_simulationDuration = m_project->init.interval.duration();
	// Equality within 1e-10 s, tested from both sides: with an interval of 100 s a restart time of
	// 100 is finished, while 60 and also 140 are not. An unreadable restart file gives 0 and so
	// counts as unfinished for any interval of noticeable length.
	m_simulationFinished = m_restartTime <= m_simulationDuration + 1e-10 && m_simulationDuration <= m_restartTime + 1e-10;

	const std::set<VALLORN::Assessment::AssessmentType> & types = m_project->assessment.m_assessmentTypes;
	m_hasMoistureAccumulation = types.count(VALLORN::Assessment::AT_MoistureAccumulation) != 0;
	m_hasSingleMoistureAccumulation = types.count(VALLORN::Assessment::AT_MoistureAccumulationSingle) != 0;

	if (m_hasMoistureAccumulation) {
		const std::pair<const char *, bool> files[] = {{YEARLY_FILE, true}, {HOURLY_FILE, false}};
		for (const auto & f : files) {
			VlrReportOutputData record;
			record.m_kind = 0;
			record.m_layerIndex = -1;
			record.m_yearly = f.second;
			record.m_fileName = (m_resultsDirectory / f.first).str();
			readSeries(record);
		}
	}
	if (m_hasSingleMoistureAccumulation) {
		// With layerCount 2 the files end in 1h_0.v6o and 1h_1.v6o; with 0, as for 2D, the loop
		// reads nothing.
		for (int i = 0; i < layerCount; ++i) {
			VlrReportOutputData record;
			record.m_kind = 1;
			record.m_layerIndex = i;
			record.m_fileName = (m_resultsDirectory / (LAYER_FILE_PREFIX + std::to_string(i) + ".v6o")).str();
			readSeries(record);
		}
	}
	return RS_Read;
}


void VlrReportOutputHelper::readSeries(VlrReportOutputData & record) {
	const KOR::Path file(record.m_fileName);
	// A missing file is skipped without a note; only files that raise an exception while being
	// read or converted get one.
	if (!file.isFile())
		return;
	try {
		MORVA::Morva reader;
		reader.read(file);
		if (reader.m_timepoints.empty())
			return;
		record.m_timePoints = KOR::UnitVector(reader.m_timepoints.begin(), reader.m_timepoints.end(), KOR::Unit("s"));
		const std::vector<double> & values = reader.dataVector();
		record.m_values = KOR::UnitVector(values.begin(), values.end(), KOR::Unit(reader.m_valueUnit));
		// a mass of the whole body (older results), per square metre of a wall or per metre of
		// a section, each in its base unit
		const KOR::Unit unit(reader.m_valueUnit);
		// Plain kg is the fallback; a value unit that shares its base unit with kg/m2 or kg/m gets
		// that one as target instead.
		const char * target = "kg";
		for (const char * perLength : { "kg/m2", "kg/m" })
			if (unit.baseUnitIndex() == KOR::Unit(perLength).baseUnitIndex())
				target = perLength;
		record.m_values.convert(KOR::Unit(target));
		// Appended only after reading and conversion have succeeded, so an exception leaves no
		// half-filled record in the list.
		m_outputData.push_back(record);
	}
	catch (KOR::Exception & ex) {
		// a file the reader rejects is left out; the frames print the note
		m_notes << tr("Result file '%1' could not be read: %2")
				   .arg(QString::fromStdString(record.m_fileName), QString::fromStdString(ex.what()));
	}
}


bool VlrReportOutputHelper::readsTotalConstruction(const VlrReportSettings & settings) const {
	return settings.m_moistAccumulationFromTotal || !m_hasSingleMoistureAccumulation;
}


bool VlrReportOutputHelper::showsLayerContents(const VlrReportSettings & settings) const {
	return settings.m_singleMoistAccumulationOutput && m_hasSingleMoistureAccumulation;
}


QString VlrReportOutputHelper::stateText() const {
	// The most basic obstacle is reported first: without a known directory the flags tested below
	// were never set by readResults().
	if (!m_outputDirectoryKnown)
		return tr("Cannot access output directory");
	if (!m_resultsAvailable)
		return tr("No results available.");
	if (!m_simulationFinished)
		return tr("Calculation not finished");
	return QString();
}
