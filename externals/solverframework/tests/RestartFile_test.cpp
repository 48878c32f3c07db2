/*	Restart file of the solver framework: file header and block layout per
	writing mode, continued runs, block selection by time, size checks, backups,
	listing, large files, checksums, the model's inputs and files of the earlier
	layout.

	The layout is read and written here with code of its own (header of magic,
	version, inputs and checksum; blocks with a checksum each; 64-bit FNV-1a), so
	that a change of the file layout shows as a failing test.
*/
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <limits>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <TIVANO_IntegratorExplicitEuler.h>
#include <TIVANO_IntegratorImplicitEuler.h>
#include <TIVANO_SolverControlFramework.h>

#include "SolverTestModels.h"

using namespace SolverTest;
using namespace TIVANO;

namespace {

struct Block {
	double					m_t;
	std::uint32_t			m_m;
	std::vector<double>		m_words;
};

/*! 64-bit FNV-1a over n bytes, continued from h. */
std::uint64_t fnv1a(const void * data, std::size_t n, std::uint64_t h = 0xcbf29ce484222325ull) {
	const unsigned char * p = static_cast<const unsigned char *>(data);
	for (std::size_t i = 0; i < n; ++i) {
		h ^= p[i];
		h *= 0x100000001b3ull;
	}
	return h;
}

/*! Bytes of a file header without inputs: magic, version, count, checksum. */
const std::size_t EMPTY_HEADER_SIZE = 8 + 4 + 4 + 8;
/*! Bytes of a block of m words: time, count, words, checksum. */
std::size_t blockBytes(std::size_t m) { return 12 + 8*m + 8; }

/*! The file header for these inputs (name, identity). */
std::string headerBytes(const std::vector<std::pair<std::string, std::uint64_t> > & inputs = {},
						std::uint32_t version = 2)
{
	std::string h("VRESTART");
	auto add = [&h](const void * p, std::size_t n) { h.append(static_cast<const char *>(p), n); };
	add(&version, 4);
	const std::uint32_t k = static_cast<std::uint32_t>(inputs.size());
	add(&k, 4);
	for (const auto & input : inputs) {
		const std::uint32_t length = static_cast<std::uint32_t>(input.first.size());
		add(&length, 4);
		h += input.first;
		add(&input.second, 8);
	}
	const std::uint64_t checksum = fnv1a(h.data(), h.size());
	add(&checksum, 8);
	return h;
}

/*! Size of the header at the start of data; 0 when data does not begin with one. */
std::size_t headerSizeOf(const std::string & data) {
	if (data.size() < EMPTY_HEADER_SIZE || data.compare(0, 8, "VRESTART") != 0)
		return 0;
	std::uint32_t k;
	std::memcpy(&k, data.data() + 12, 4);
	std::size_t pos = 16;
	for (std::uint32_t i = 0; i < k && pos + 4 <= data.size(); ++i) {
		std::uint32_t length;
		std::memcpy(&length, data.data() + pos, 4);
		pos += 4 + length + 8;
	}
	return pos + 8;
}

/*! All complete blocks of a restart file, stepping by the size of the first block; every
	checksum is checked.
*/
std::vector<Block> readBlocks(const std::string & path) {
	std::string data = readFile(path);
	std::vector<Block> blocks;
	const std::size_t header = headerSizeOf(data);
	EXPECT_TRUE(data.empty() || header > 0) << path << ": no file header";
	if (header == 0 || data.size() < header + 12)
		return blocks;
	std::uint32_t m;
	std::memcpy(&m, data.data() + header + 8, 4);
	std::size_t size = blockBytes(m);
	for (std::size_t pos = header; pos + size <= data.size(); pos += size) {
		Block b;
		std::memcpy(&b.m_t, data.data() + pos, 8);
		std::memcpy(&b.m_m, data.data() + pos + 8, 4);
		b.m_words.resize(m);
		std::memcpy(b.m_words.data(), data.data() + pos + 12, 8*std::size_t(m));
		std::uint64_t checksum;
		std::memcpy(&checksum, data.data() + pos + 12 + 8*std::size_t(m), 8);
		EXPECT_EQ(checksum, fnv1a(data.data() + pos, 12 + 8*std::size_t(m))) << "block at t = " << b.m_t;
		blocks.push_back(b);
	}
	return blocks;
}

/*! Bytes of blocks as written, each with its checksum. */
std::string blockBytes(const std::vector<Block> & blocks) {
	std::string out;
	for (const Block & b : blocks) {
		std::string block;
		block.append(reinterpret_cast<const char*>(&b.m_t), 8);
		block.append(reinterpret_cast<const char*>(&b.m_m), 4);
		block.append(reinterpret_cast<const char*>(b.m_words.data()), 8*b.m_words.size());
		const std::uint64_t checksum = fnv1a(block.data(), block.size());
		block.append(reinterpret_cast<const char*>(&checksum), 8);
		out += block;
	}
	return out;
}

void writeBlocks(const std::string & path, const std::vector<Block> & blocks,
				 const std::vector<std::pair<std::string, std::uint64_t> > & inputs = {})
{
	std::ofstream(path, std::ios::binary) << headerBytes(inputs) << blockBytes(blocks);
}

/*! Decay model that names the inputs that define its state. */
class DecayModelWithInputs : public DecayModel {
public:
	explicit DecayModelWithInputs(const std::vector<double> & k) : DecayModel(k) {}
	std::vector<RestartInput> restartInputs() const override {
		std::vector<RestartInput> inputs;
		for (const auto & i : m_inputs)
			inputs.push_back(RestartInput{ i.first, i.second });
		return inputs;
	}
	std::vector<std::pair<std::string, std::uint64_t> > m_inputs;
};

/*! Framework whose backup interval can be shortened. */
class TestFramework : public SolverControlFramework {
public:
	explicit TestFramework(ModelInterface * model) : SolverControlFramework(model) {}
	void setBackupInterval(double ms) { m_backupIntervalMs = ms; }
};

/*! Decay model that blocks the place of the temporary restart file at one output time, as a
	full disk or a vanished directory would, and that raises a stop request after one step.
*/
class DisturbedDecayModel : public DecayModel {
public:
	explicit DisturbedDecayModel(const std::vector<double> & y0) : DecayModel(y0) {}
	void writeOutputs(double t, const double * y) override {
		DecayModel::writeOutputs(t, y);
		if (!m_blockTemporaryAt.empty() && t >= 0.5 - 1e-12)
			std::filesystem::create_directory(m_blockTemporaryAt);
	}
	void stepCompleted(double t, const double * y) override {
		DecayModel::stepCompleted(t, y);
		if (m_stopAfter > 0 && t >= m_stopAfter - 1e-12)
			m_stopFlag = 1;
	}
	std::string						m_blockTemporaryAt;
	double							m_stopAfter = 0;
	volatile std::sig_atomic_t		m_stopFlag = 0;
};


/*! Decay model that notes at every output time the time of the last block on disk (NaN
	while there is none) and that fails at one output time.
*/
class WatchingDecayModel : public DisturbedDecayModel {
public:
	explicit WatchingDecayModel(const std::vector<double> & y0) : DisturbedDecayModel(y0) {}
	void writeOutputs(double t, const double * y) override {
		if (t >= m_failAt - 1e-12)
			throw KOR::Exception("output failed", "[WatchingDecayModel::writeOutputs]");
		DisturbedDecayModel::writeOutputs(t, y);
		double blockTime = 0;
		std::vector<double> words;
		const bool found = SolverControlFramework::readLastBlock(KOR::Path(m_watched), blockTime, words).empty();
		m_timesOnDisk.push_back(found ? blockTime : std::nan(""));
	}
	std::string						m_watched;
	double							m_failAt = 1e30;
	std::vector<double>				m_timesOnDisk;
};

/*! Decay model whose output rows wait in memory while the run loop asks for row blocks, and
	that notes at every output time and flush whether the restart file on disk has a block
	later than the last row on disk (a continuation from it would miss rows).
*/
class RowBlockDecayModel : public DecayModel {
public:
	explicit RowBlockDecayModel(const std::vector<double> & y0) : DecayModel(y0) {}
	void writeOutputs(double t, const double * y) override {
		DecayModel::writeOutputs(t, y);
		checkRowsOfTheBlockOnDisk();
		(m_rowBlocks ? m_keptRows : m_rowsOnDisk).push_back(t);
	}
	void setOutputRowBlocks(bool on) override { m_rowBlocks = on; }
	void flushOutputs() override {
		// a block already on disk here would be one written before its rows
		checkRowsOfTheBlockOnDisk();
		++m_flushes;
		m_rowsOnDisk.insert(m_rowsOnDisk.end(), m_keptRows.begin(), m_keptRows.end());
		m_keptRows.clear();
	}
	void checkRowsOfTheBlockOnDisk() {
		double blockTime = 0;
		std::vector<double> words;
		if (!SolverControlFramework::readLastBlock(KOR::Path(m_watched), blockTime, words).empty())
			return;
		const double lastRow = m_rowsOnDisk.empty() ? -1 : m_rowsOnDisk.back();
		for (double t : m_outputTimes)
			if (t <= blockTime + 1e-12 && t > lastRow + 1e-12)
				++m_rowsMissingBeforeBlock;
	}
	std::string			m_watched;
	bool				m_rowBlocks = false;
	unsigned int		m_flushes = 0;
	unsigned int		m_rowsMissingBeforeBlock = 0;
	std::vector<double>	m_keptRows;
	std::vector<double>	m_rowsOnDisk;
};

/*! Decay model integrated by explicit Euler with dt = 1/8 to t = 1, outputs every 1/4. */
template <class Model>
struct EulerRunOf {
	EulerRunOf() : model({1.0, 2.0}), scheduler(0.25) {
		model.m_tEnd = 1;
		model.m_dt0 = 0.125;
		model.m_integrator = &integrator;
		model.m_scheduler = &scheduler;
	}
	/*! A fresh start (restartMode 0) or a continuation (-1); stop: the stop request polled. */
	void run(const std::string & restartFile, int mode, double backupMs = 600000, int restartMode = 0,
			 const volatile std::sig_atomic_t * stop = nullptr)
	{
		TestFramework framework(&model);
		framework.restartFilename = KOR::Path(restartFile);
		framework.restartFileMode = mode;
		framework.restartWriteInterval = 1e6; // no timed checkpoints
		framework.restartMinWriteInterval = minWriteInterval;
		framework.setBackupInterval(backupMs);
		framework.stopRequest = stop;
		framework.restart(restartMode);
		stopped = framework.stoppedOnRequest();
	}
	Model						model;
	IntegratorExplicitEuler		integrator;
	IntervalScheduler			scheduler;
	bool						stopped = false;
	/*! 0: every block goes to the file at once. */
	double						minWriteInterval = 0;
};
typedef EulerRunOf<DecayModel> EulerRun;

void expectError(const std::function<void()> & call, const char * what, const char * where) {
	try {
		call();
		ADD_FAILURE() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), what);
		EXPECT_EQ(ex.messageStack().back().m_where, where);
	}
}

} // namespace


TEST(RestartFile, BlocksPerWritingMode) {
	struct Case { int mode; std::vector<double> times; };
	const Case cases[] = {
		{ 0, { 1.0 } },
		{ 1, { 1.0 } },
		// after every step with outputs, at the end the final block alone
		{ 2, { 0.25, 0.5, 0.75, 1.0 } }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.mode);
		TempDir dir;
		EulerRun r;
		r.model.m_ownStateWords = 1;
		r.model.m_ownState = 42;
		r.run(dir.path("restart.bin"), c.mode);
		std::vector<Block> blocks = readBlocks(dir.path("restart.bin"));
		ASSERT_EQ(blocks.size(), c.times.size());
		EXPECT_EQ(std::filesystem::file_size(dir.path("restart.bin")), EMPTY_HEADER_SIZE + blocks.size()*blockBytes(3));
		for (std::size_t k=0; k<blocks.size(); ++k) {
			EXPECT_EQ(blocks[k].m_t, c.times[k]);
			EXPECT_EQ(blocks[k].m_m, 3u) << "two states and one word of model data";
			// explicit Euler states at t = 8 k'/8: (1 - dt k)^(t/dt)
			double steps = blocks[k].m_t/0.125;
			EXPECT_NEAR(blocks[k].m_words[0], std::pow(1 - 0.125, steps), 1e-14);
			EXPECT_NEAR(blocks[k].m_words[1], std::pow(1 - 0.25, steps), 1e-14);
			EXPECT_EQ(blocks[k].m_words[2], 42.0);
		}
		EXPECT_EQ(r.model.m_checkpoints, 1u) << "one checkpoint: the end time";
	}
}


/*! Decay model whose own state is the time of its last step, as a model's time integrals run
	to the end of its last step; ownStateBackTo() takes it back and notes the times it gets.
*/
class StepTimeDecayModel : public DecayModel {
public:
	explicit StepTimeDecayModel(const std::vector<double> & k) : DecayModel(k) { m_ownStateWords = 1; }
	void stepCompleted(double t, const double * y) override {
		DecayModel::stepCompleted(t, y);
		m_ownState = t;
	}
	void ownStateBackTo(double t, const double * /*y*/) override {
		m_backTo.push_back(t);
		m_ownState = t;
	}
	std::vector<double> m_backTo;
};


TEST(RestartFile, FinalBlockHoldsTheOwnStateOfTheEndTime) {
	// steps of 0.3 end at 1.2, after the end time 1: the final block is taken at 1 with the
	// model's own state taken back to 1, and no block lies after the end; steps of 0.125 end
	// at the end time itself, where nothing is taken back
	struct Case { double dt; int mode; std::vector<double> backTo; };
	const Case cases[] = {
		{ 0.3, 1, { 1.0 } },
		{ 0.3, 2, { 1.0 } },
		{ 0.125, 1, {} },
		{ 0.125, 2, {} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.dt) + " mode " + std::to_string(c.mode));
		TempDir dir;
		EulerRunOf<StepTimeDecayModel> r;
		r.model.m_dt0 = c.dt;
		r.run(dir.path("restart.bin"), c.mode);
		ASSERT_FALSE(r.model.m_stepCompletedTimes.empty());
		EXPECT_GE(r.model.m_stepCompletedTimes.back(), 1.0);
		EXPECT_EQ(r.model.m_backTo, c.backTo);
		const std::vector<Block> blocks = readBlocks(dir.path("restart.bin"));
		ASSERT_FALSE(blocks.empty());
		for (const Block & b : blocks)
			EXPECT_LE(b.m_t, 1.0);
		EXPECT_EQ(blocks.back().m_t, 1.0);
		ASSERT_EQ(blocks.back().m_words.size(), 3u);
		EXPECT_EQ(blocks.back().m_words[2], 1.0) << "the own state of the block's time";
	}
}


TEST(RestartFile, ResultRowsReachTheDiskBeforeTheBlockOfTheirTime) {
	// the model keeps its rows in memory; each block that reaches the disk finds the rows up
	// to its time there, whether blocks are written at once or wait, and without a restart
	// file the rows are written at the end
	struct Case { const char * name; int mode; double minWriteInterval; bool restartFile; };
	const Case cases[] = {
		{ "every block at once", 1, 0, true },
		{ "blocks waiting in memory", 1, 1e6, true },
		{ "all blocks kept", 2, 0, true },
		{ "no restart file", 1, 0, false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		TempDir dir;
		EulerRunOf<RowBlockDecayModel> r;
		r.minWriteInterval = c.minWriteInterval;
		r.model.m_watched = dir.path("restart.bin");
		r.run(c.restartFile ? dir.path("restart.bin") : std::string(), c.mode);
		EXPECT_TRUE(r.model.m_rowBlocks);
		EXPECT_EQ(r.model.m_rowsMissingBeforeBlock, 0u);
		EXPECT_GE(r.model.m_flushes, 1u);
		EXPECT_TRUE(r.model.m_keptRows.empty());
		EXPECT_EQ(r.model.m_rowsOnDisk, (std::vector<double>{ 0, 0.25, 0.5, 0.75, 1 }));
	}
}


TEST(RestartFile, ModelWithoutOwnState) {
	TempDir dir;
	EulerRun r;
	r.run(dir.path("restart.bin"), 1);
	EXPECT_EQ(std::filesystem::file_size(dir.path("restart.bin")), EMPTY_HEADER_SIZE + blockBytes(2));
}


TEST(RestartFile, FreshStartTruncatesStopAfterInitDoesNot) {
	TempDir dir;
	const std::string path = dir.path("restart.bin");
	std::ofstream(path) << "previous";
	{
		EulerRun r;
		TestFramework framework(&r.model);
		framework.restartFilename = KOR::Path(path);
		framework.stopAfterInit = true;
		MessageCollector messages;
		framework.restart(0);
		EXPECT_TRUE(messages.contains("Stopping after successful initialization of integrator.\n"));
		EXPECT_EQ(readFile(path), "previous");
		EXPECT_TRUE(r.model.m_outputTimes.empty());
	}
	EulerRun r;
	r.model.m_tEnd = 0; // no step: the file stays empty after truncation
	r.run(path, 1);
	EXPECT_EQ(std::filesystem::file_size(path), 0u);
}


TEST(RestartFile, ContinuedRunMatchesUninterruptedRun) {
	const double T = 0.1;
	auto makeModel = [](HeatModel1D & model, IntegratorImplicitEuler & integrator, IntervalScheduler & scheduler) {
		model.m_dt0 = 1e-5;
		integrator.relTol = 1e-6;
		integrator.absTol = 1e-9;
		model.m_integrator = &integrator;
		model.m_scheduler = &scheduler;
		model.m_ownStateWords = 2;
	};
	// uninterrupted
	HeatModel1D full(10);
	IntegratorImplicitEuler fullIntegrator;
	IntervalScheduler scheduler(0.01);
	makeModel(full, fullIntegrator, scheduler);
	full.m_tEnd = T;
	{
		TempDir dir;
		SolverControlFramework framework(&full);
		framework.restartFilename = KOR::Path(dir.path("restart.bin"));
		framework.restart(0);
	}

	// stopped at T/2, then continued from its restart file
	TempDir dir;
	const std::string path = dir.path("restart.bin");
	{
		HeatModel1D first(10);
		IntegratorImplicitEuler integrator;
		makeModel(first, integrator, scheduler);
		first.m_tEnd = T/2;
		first.m_ownState = 7;
		SolverControlFramework framework(&first);
		framework.logDirectory = KOR::Path(dir.m_path.string());
		framework.restartFilename = KOR::Path(path);
		framework.restart(0);
		ASSERT_EQ(readBlocks(path).back().m_t, T/2);
	}
	HeatModel1D second(10);
	IntegratorImplicitEuler integrator;
	makeModel(second, integrator, scheduler);
	second.m_tEnd = T;
	SolverControlFramework framework(&second);
	framework.logDirectory = KOR::Path(dir.m_path.string());
	framework.restartFilename = KOR::Path(path);
	framework.restart(-1);

	EXPECT_EQ(second.m_deserializeCalls, 1u);
	EXPECT_EQ(second.m_ownState, 7.0) << "the model's own state comes back";
	ASSERT_FALSE(second.m_outputTimes.empty());
	EXPECT_GT(second.m_outputTimes.front(), T/2) << "no outputs for the start time of a continued run";
	EXPECT_DOUBLE_EQ(second.m_stepCompletedTimes.front(), T/2);
	ASSERT_EQ(second.m_outputTimes.back(), full.m_outputTimes.back());
	const std::vector<double> & a = full.m_outputStates.back();
	const std::vector<double> & b = second.m_outputStates.back();
	for (unsigned int i=0; i<10; ++i) {
		EXPECT_NEAR(b[i], a[i], 1e-3*a[4]);
		EXPECT_NEAR(b[i], full.exact(i, T), 2e-3*a[4]);
	}
	// the statistics tables are continued, not restarted
	std::vector<std::string> lines = readLines(dir.path("integrator_ImplicitEuler_stats.tsv"));
	EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
							[](const std::string & l) { return l.find("Time [s]") != std::string::npos; }), 1);
	EXPECT_FALSE(std::filesystem::exists(path + ".tmp")) << "the temporary copy has replaced the file";
}


TEST(RestartFile, BlockSelectionByTime) {
	TempDir dir;
	const std::string path = dir.path("restart.bin");
	writeBlocks(path, { {10, 1, {1.0}}, {20, 1, {2.0}}, {30, 1, {3.0}} });
	struct Case { double T; double expectedTime; };
	const Case cases[] = {
		{ 5, 10 },		// before the first block: the first block
		{ 10, 10 },
		{ 20, 10 },		// equal to the second block's time: the block before it
		{ 25, 20 },
		{ 30, 20 },
		{ 130, 30 }		// after the last block: the last block
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.T);
		DecayModel model({1.0});
		model.m_tEnd = 100;
		IntegratorExplicitEuler integrator;
		model.m_integrator = &integrator;
		SolverControlFramework framework(&model);
		framework.restartFilename = KOR::Path(path);
		framework.stopAfterInit = true;
		framework.restartFrom(c.T);
		EXPECT_EQ(integrator.t(), c.expectedTime);
		EXPECT_EQ(integrator.y_out(integrator.t())[0], c.expectedTime/10);
	}
	EXPECT_EQ(readBlocks(path).size(), 3u) << "restartFrom leaves the file unchanged";
}


TEST(RestartFile, SizeChecks) {
	TempDir dir;
	const std::string path = dir.path("restart.bin");
	writeBlocks(path, { {10, 2, {1.0, 2.0}}, {20, 2, {3.0, 4.0}} });
	MessageCollector messages;

	DecayModel bigger({1.0, 2.0, 3.0});
	IntegratorExplicitEuler integrator;
	bigger.m_integrator = &integrator;
	SolverControlFramework framework(&bigger);
	framework.restartFilename = KOR::Path(path);
	expectError([&] { framework.restart(-1); }, "Error reading restart data.", "[SolverControlFramework::restart]");
	expectError([&] { framework.restartFrom(15); }, "Reading of restart file failed.", "[SolverControlFramework::restartFrom]");
	const MessageCollector::Entry * e =
			messages.find("Size mismatch between restart file (n = 2) and size returned by model (n = 3)");
	ASSERT_NE(e, nullptr);
	EXPECT_EQ(e->type, KOR::MSG_ERROR);
	EXPECT_EQ(e->id, "");
	EXPECT_EQ(readBlocks(path).size(), 2u) << "a refused file keeps its content";

	// a model with another amount of own state is refused the same way
	DecayModel withState({1.0});
	withState.m_ownStateWords = 2;
	withState.m_integrator = &integrator;
	SolverControlFramework f2(&withState);
	f2.restartFilename = KOR::Path(path);
	messages.entries.clear();
	expectError([&] { f2.restart(-1); }, "Error reading restart data.", "[SolverControlFramework::restart]");
	EXPECT_NE(messages.find("Size mismatch between restart file (n = 2) and size returned by model (n = 1)"), nullptr);
}


TEST(RestartFile, BlockWithWrongWordCountIsRefused) {
	// the last block claims more words than the model has; the buffers must not overflow
	TempDir dir;
	const std::string path = dir.path("restart.bin");
	writeBlocks(path, { {10, 2, {1.0, 2.0}}, {20, 5, {3.0, 4.0}} });
	MessageCollector messages;
	DecayModel model({1.0, 2.0});
	IntegratorExplicitEuler integrator;
	model.m_integrator = &integrator;
	SolverControlFramework framework(&model);
	framework.restartFilename = KOR::Path(path);
	expectError([&] { framework.restart(-1); }, "Error reading restart data.", "[SolverControlFramework::restart]");
	EXPECT_NE(messages.find("Size mismatch between restart file (n = 5) and size returned by model (n = 2)"), nullptr);
	messages.entries.clear();
	expectError([&] { framework.restartFrom(100); }, "Reading of restart file failed.", "[SolverControlFramework::restartFrom]");
	EXPECT_NE(messages.find("Error reading block after time t = 10 in restart file."), nullptr);
}


TEST(RestartFile, IncompleteLastBlockIsDropped) {
	TempDir dir;
	const std::string path = dir.path("restart.bin");
	writeBlocks(path, { {10, 1, {1.0}}, {20, 1, {2.0}} });
	{
		std::ofstream out(path, std::ios::binary | std::ios::app);
		double t = 30;
		out.write(reinterpret_cast<const char*>(&t), 8); // a block cut short after its time
	}
	DecayModel model({1.0});
	model.m_tEnd = 100;
	IntegratorExplicitEuler integrator;
	model.m_integrator = &integrator;
	SolverControlFramework framework(&model);
	framework.restartFilename = KOR::Path(path);
	framework.stopAfterInit = true;
	framework.restart(-1);
	EXPECT_EQ(integrator.t(), 20);
	EXPECT_EQ(std::filesystem::file_size(path), EMPTY_HEADER_SIZE + 2*blockBytes(1)) << "rewritten with the complete blocks only";
	framework.restartFrom(100);
	EXPECT_EQ(integrator.t(), 20);
}


TEST(RestartFile, TemporaryCopyFailureKeepsTheFile) {
	TempDir dir;
	const std::string path = dir.path("restart.bin");
	writeBlocks(path, { {10, 1, {1.0}} });
	std::filesystem::create_directory(path + ".tmp"); // cannot be written as a file
	DecayModel model({1.0});
	IntegratorExplicitEuler integrator;
	model.m_integrator = &integrator;
	SolverControlFramework framework(&model);
	framework.restartFilename = KOR::Path(path);
	std::string expected = "Couldn't copy temporary file '" + path + ".tmp' to '" + path + "'.";
	expectError([&] { framework.restart(-1); }, expected.c_str(), "[SolverControlFramework::restart]");
	EXPECT_EQ(readBlocks(path).size(), 1u);
}


TEST(RestartFile, MissingFileAndUnwritableFile) {
	TempDir dir;
	MessageCollector messages;
	DecayModel model({1.0});
	IntegratorExplicitEuler integrator;
	model.m_integrator = &integrator;
	SolverControlFramework framework(&model);
	framework.restartFilename = KOR::Path(dir.path("missing.bin"));
	expectError([&] { framework.restart(-1); }, "Error reading restart data.", "[SolverControlFramework::restart]");
	EXPECT_TRUE(messages.contains("Cannot open restart file '" + dir.path("missing.bin") + "' for reading."));

	// a restart file that cannot be written gives a warning and the run goes on
	EulerRun r;
	messages.entries.clear();
	const std::string unwritable = dir.path("nodir/restart.bin");
	r.run(unwritable, 1);
	const MessageCollector::Entry * w =
			messages.find("Cannot open restart file '" + unwritable + "' for writing, trying again shortly.");
	ASSERT_NE(w, nullptr);
	EXPECT_EQ(w->type, KOR::MSG_WARNING);
	EXPECT_EQ(w->id, "[SolverControlFramework::appendRestartInfo]");
	EXPECT_EQ(r.model.m_outputTimes.size(), 5u);
}


TEST(RestartFile, BackupKeepsAllBlocksInAppendMode) {
	// with a zero backup interval every block triggers a backup
	TempDir dir;
	const std::string path = dir.path("restart.bin");
	EulerRun r;
	r.run(path, 2, 0);
	EXPECT_EQ(readBlocks(path).size(), 4u) << "the backup must not take blocks away";
	EXPECT_EQ(readBlocks(path + ".bak").size(), 3u) << "the backup holds all blocks before the last one";

	TempDir dir1;
	EulerRun r1;
	r1.run(dir1.path("restart.bin"), 1, 0);
	EXPECT_EQ(readBlocks(dir1.path("restart.bin")).size(), 1u);
	EXPECT_EQ(readBlocks(dir1.path("restart.bin.bak")).size(), 1u);
}


TEST(RestartFile, ListingOfTimePoints) {
	TempDir dir;
	const std::string path = dir.path("restart.bin");
	writeBlocks(path, { {30, 1, {0}}, {90, 1, {0}}, {7200, 1, {0}}, {2*86400, 1, {0}}, {6.3072e7, 1, {0}} });
	MessageCollector messages;
	SolverControlFramework::printRestartFileInfo(KOR::Path(path));
	ASSERT_EQ(messages.entries.size(), 6u);
	EXPECT_EQ(messages.entries[0].text, "Time points stored in restart file:\n");
	EXPECT_EQ(messages.entries[0].id, "[SolverControlFramework::printRestartFileInfo]");
	EXPECT_EQ(messages.entries[1].text, "  30.000 s\n");
	EXPECT_EQ(messages.entries[2].text, " 1.500 min\n");
	EXPECT_EQ(messages.entries[3].text, "   2.000 h\n");
	EXPECT_EQ(messages.entries[4].text, "   2.000 d\n");
	EXPECT_EQ(messages.entries[5].text, "   2.000 a\n");
	EXPECT_EQ(messages.entries[5].level, -1);

	const std::string partial = dir.path("partial.bin");
	std::ofstream(partial, std::ios::binary) << headerBytes() << "1234567";
	messages.entries.clear();
	SolverControlFramework::printRestartFileInfo(KOR::Path(partial));
	ASSERT_EQ(messages.entries.size(), 1u);
	EXPECT_EQ(messages.entries[0].text, "Failed to read first block in restart file.");
	EXPECT_EQ(messages.entries[0].type, KOR::MSG_ERROR);

	// a file of the earlier layout (blocks without header) is not listed as if it were one
	const std::string old = dir.path("old.bin");
	std::string oldBlocks = blockBytes({ {30, 1, {0}} });
	std::ofstream(old, std::ios::binary) << oldBlocks.substr(0, 20);
	messages.entries.clear();
	SolverControlFramework::printRestartFileInfo(KOR::Path(old));
	ASSERT_EQ(messages.entries.size(), 1u);
	EXPECT_NE(messages.entries[0].text.find("was written by an earlier version of the solver"), std::string::npos)
		<< messages.entries[0].text;

	messages.entries.clear();
	SolverControlFramework::printRestartFileInfo(KOR::Path(dir.path("none.bin")));
	ASSERT_EQ(messages.entries.size(), 1u);
	EXPECT_EQ(messages.entries[0].text, "Cannot open restart file '" + dir.path("none.bin") + "' for reading.");
}


TEST(RestartFile, LastBlockBeyondFourGiB) {
	// a sparse file of more than 4 GiB: one state per block, 28 bytes a block
	TempDir dir;
	const std::string path = dir.path("restart.bin");
	const std::uint64_t bsize = blockBytes(1);
	const std::uint64_t blockCount = (std::uint64_t(1) << 32)/bsize + 2;
	{
		std::ofstream out(path, std::ios::binary);
		out << headerBytes() << blockBytes({ {1, 1, {11}} });
		out.seekp(std::streamoff(EMPTY_HEADER_SIZE + (blockCount - 1)*bsize));
		out << blockBytes({ {2, 1, {22}} });
	}
	struct stat st;
	ASSERT_EQ(::stat(path.c_str(), &st), 0);
	ASSERT_EQ(std::uint64_t(st.st_size), EMPTY_HEADER_SIZE + blockCount*bsize);
	if (std::uint64_t(st.st_blocks)*512 > (std::uint64_t(1) << 24))
		GTEST_SKIP() << "the file system does not store sparse files";

	DecayModel model({1.0});
	IntegratorExplicitEuler integrator;
	model.m_integrator = &integrator;
	SolverControlFramework framework(&model);
	framework.restartFilename = KOR::Path(path);
	double time = 0;
	std::vector<double> values;
	ASSERT_TRUE(framework.readRestartFile(-1, 0, time, values, nullptr));
	EXPECT_EQ(time, 2);
	ASSERT_EQ(values.size(), 1u);
	EXPECT_EQ(values[0], 22);
}




TEST(RestartFile, CheckpointThatCannotBeWrittenKeepsThePreviousOne) {
	TempDir dir;
	const std::string path = dir.path("restart.bin");
	MessageCollector messages;
	EulerRunOf<DisturbedDecayModel> r;
	r.model.m_blockTemporaryAt = path + ".tmp";
	r.run(path, 1);

	// the blocks from 0.5 on could not be written: the file holds the complete block of 0.25
	std::vector<Block> blocks = readBlocks(path);
	ASSERT_EQ(blocks.size(), 1u);
	EXPECT_EQ(std::filesystem::file_size(path), EMPTY_HEADER_SIZE + blockBytes(2));
	EXPECT_EQ(blocks[0].m_t, 0.25);
	EXPECT_TRUE(messages.contains("Cannot open restart file '" + path + "' for writing, trying again shortly."));
}


/*! Stop requests in every writing mode: the run ends after the step, the last block is at its time. */
class StopRequest : public ::testing::TestWithParam<int> {};

TEST_P(StopRequest, EndsAfterTheStepWithACheckpointAndContinues) {
	const int mode = GetParam();
	EulerRun full;
	TempDir fullDir;
	full.run(fullDir.path("restart.bin"), mode);

	TempDir dir;
	const std::string path = dir.path("restart.bin");
	MessageCollector messages;
	EulerRunOf<DisturbedDecayModel> stopped;
	stopped.model.m_stopAfter = 0.375;	// between two output times
	stopped.run(path, mode, 600000, 0, &stopped.model.m_stopFlag);
	EXPECT_TRUE(stopped.stopped);
	EXPECT_EQ(stopped.model.m_outputTimes, std::vector<double>({ 0, 0.25 }));
	EXPECT_EQ(stopped.model.m_stepCompletedTimes.back(), 0.375) << "no step after the request";
	std::vector<Block> blocks = readBlocks(path);
	ASSERT_FALSE(blocks.empty());
	EXPECT_EQ(blocks.back().m_t, 0.375);
	EXPECT_NE(messages.find("Run stopped on request at t=0.375 (" + stopped.model.simTimeToDateText(0.375) +
							") after a completed step; the restart file holds this time, continue with --restart."), nullptr);

	EulerRun continued;
	continued.run(path, mode, 600000, -1);
	EXPECT_FALSE(continued.stopped);
	std::vector<double> times = stopped.model.m_outputTimes;
	times.insert(times.end(), continued.model.m_outputTimes.begin(), continued.model.m_outputTimes.end());
	EXPECT_EQ(times, full.model.m_outputTimes) << "no output time lost or written twice";
	ASSERT_EQ(continued.model.m_outputStates.size(), 3u);
	for (unsigned int i = 0; i < 2; ++i)
		EXPECT_DOUBLE_EQ(continued.model.m_outputStates.back()[i], full.model.m_outputStates.back()[i]);
	EXPECT_EQ(readBlocks(path).back().m_t, 1.0);
}

INSTANTIATE_TEST_SUITE_P(RestartFile, StopRequest, ::testing::Values(0, 1, 2),
	[](const ::testing::TestParamInfo<int> & info) { return "Mode" + std::to_string(info.param); });


/*! Blocks that come within the shortest write interval of the last write wait in memory,
	in the periodic writing modes.
*/
class WaitingBlocks : public ::testing::TestWithParam<int> {
protected:
	/*! Times as on disk; NaN (no block) is compared as -1. */
	static std::vector<double> comparable(std::vector<double> times) {
		for (double & t : times)
			if (std::isnan(t))
				t = -1;
		return times;
	}
};

TEST_P(WaitingBlocks, ReachTheFileAtTheEndAndTheFileMatchesOneWrittenBlockByBlock) {
	const int mode = GetParam();
	TempDir direct;
	EulerRunOf<WatchingDecayModel> everyBlock;
	everyBlock.model.m_watched = direct.path("restart.bin");
	everyBlock.model.m_ownStateWords = 1;
	everyBlock.run(direct.path("restart.bin"), mode);

	TempDir dir;
	EulerRunOf<WatchingDecayModel> waiting;
	waiting.model.m_watched = dir.path("restart.bin");
	waiting.model.m_ownStateWords = 1;
	waiting.minWriteInterval = 1e6;
	waiting.run(dir.path("restart.bin"), mode);

	// every block on disk at once: at each output time the block of the output before;
	// waiting: the first block of the run at once, the others only at the end
	EXPECT_EQ(comparable(everyBlock.model.m_timesOnDisk), std::vector<double>({ -1, -1, 0.25, 0.5, 0.75 }));
	EXPECT_EQ(comparable(waiting.model.m_timesOnDisk), std::vector<double>({ -1, -1, 0.25, 0.25, 0.25 }));
	EXPECT_EQ(readFile(dir.path("restart.bin")), readFile(direct.path("restart.bin")));
}

TEST_P(WaitingBlocks, ReachTheFileWhenTheRunStopsOrFails) {
	const int mode = GetParam();
	struct Case {
		const char *		m_name;
		double				m_stopAfter;
		double				m_failAt;
		std::vector<double>	m_allBlocks;	// mode 2; mode 1 keeps the last of them
	};
	const Case cases[] = {
		{ "stop request",	0.625,	1e30,	{ 0.25, 0.5, 0.625 } },
		// the blocks of the output times completed before the failure are kept
		{ "failed output",	0,		0.75,	{ 0.25, 0.5 } }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		TempDir dir;
		const std::string path = dir.path("restart.bin");
		MessageCollector messages;
		EulerRunOf<WatchingDecayModel> r;
		r.minWriteInterval = 1e6;
		r.model.m_stopAfter = c.m_stopAfter;
		r.model.m_failAt = c.m_failAt;
		if (c.m_failAt < 1)
			EXPECT_THROW(r.run(path, mode), KOR::Exception);
		else {
			r.run(path, mode, 600000, 0, &r.model.m_stopFlag);
			EXPECT_TRUE(r.stopped);
		}
		std::vector<double> times;
		for (const Block & b : readBlocks(path))
			times.push_back(b.m_t);
		EXPECT_EQ(times, mode == 2 ? c.m_allBlocks : std::vector<double>({ c.m_allBlocks.back() }));
	}
}

INSTANTIATE_TEST_SUITE_P(RestartFile, WaitingBlocks, ::testing::Values(1, 2),
	[](const ::testing::TestParamInfo<int> & info) { return "Mode" + std::to_string(info.param); });


TEST(RestartFile, NonFiniteBlocksAndTimesOutsideTheRunAreRefused) {
	struct Case { const char * name; double t; double y; const char * message; };
	const double nan = std::nan("");
	const double inf = std::numeric_limits<double>::infinity();
	const Case cases[] = {
		{ "NaN time",		nan,	1.0,	"The restart block holds a time that is not a finite number." },
		{ "infinite state",	0.5,	-inf,	"The restart block at time t = 0.5 holds a value that is not a finite number (word 1 of 1)." },
		{ "NaN state",		0.5,	nan,	"The restart block at time t = 0.5 holds a value that is not a finite number (word 1 of 1)." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		TempDir dir;
		const std::string path = dir.path("restart.bin");
		writeBlocks(path, { {0.25, 1, {1.0}}, {c.t, 1, {c.y}} });
		const std::string before = readFile(path);
		MessageCollector messages;
		DecayModel model({1.0});
		IntegratorExplicitEuler integrator;
		model.m_integrator = &integrator;
		SolverControlFramework framework(&model);
		framework.restartFilename = KOR::Path(path);
		expectError([&] { framework.restart(-1); }, "Error reading restart data.", "[SolverControlFramework::restart]");
		EXPECT_NE(messages.find(c.message), nullptr);
		EXPECT_EQ(readFile(path), before);
	}
	for (double t : { -1e6, 1e9, -1e25 }) {
		SCOPED_TRACE(t);
		TempDir dir;
		const std::string path = dir.path("restart.bin");
		writeBlocks(path, { {t, 1, {1.0}} });
		DecayModel model({1.0});
		IntegratorExplicitEuler integrator;
		model.m_integrator = &integrator;
		SolverControlFramework framework(&model);
		framework.restartFilename = KOR::Path(path);
		try {
			framework.restart(-1);
			ADD_FAILURE() << "expected an exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_NE(std::string(ex.what()).find("lies outside the simulation interval from 0 to 1."), std::string::npos) << ex.what();
		}
		EXPECT_TRUE(model.m_outputTimes.empty());
	}
}


TEST(RestartFile, HeaderNamesTheInputsAndAContinuationUnderOtherInputsIsRefused) {
	TempDir dir;
	const std::string path = dir.path("restart.bin");
	const std::vector<std::pair<std::string, std::uint64_t> > inputs = {
		{ "the project section 'Init'", 0x1234 }, { "the material file 'Brick.m6'", 0xfeedbeef } };
	{
		EulerRunOf<DecayModelWithInputs> r;
		r.model.m_inputs = inputs;
		r.model.m_tEnd = 0.5;
		r.run(path, 1);
	}
	const std::string written = readFile(path);
	ASSERT_EQ(written.substr(0, headerBytes(inputs).size()), headerBytes(inputs)) << "the header holds the model's inputs";
	ASSERT_EQ(readBlocks(path).size(), 1u);

	struct Case {
		const char * name;
		std::vector<std::pair<std::string, std::uint64_t> > now;
		const char * changes;	// empty: the run continues
	};
	const Case cases[] = {
		{ "same inputs", inputs, "" },
		{ "changed material", { inputs[0], { inputs[1].first, 0xfeedbeee } }, "the material file 'Brick.m6' has changed" },
		{ "input added and one gone", { inputs[0], { "the climate data file 'A.epw'", 1 } },
		  "the climate data file 'A.epw' was not used by the run that wrote the file; the material file 'Brick.m6' is no longer used" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		for (bool fromTime : { false, true }) {
			std::ofstream(path, std::ios::binary) << written;
			MessageCollector messages;
			DecayModelWithInputs model({1.0, 2.0});
			model.m_inputs = c.now;
			model.m_tEnd = 1;
			IntegratorExplicitEuler integrator;
			model.m_integrator = &integrator;
			SolverControlFramework framework(&model);
			framework.restartFilename = KOR::Path(path);
			framework.stopAfterInit = true;
			const std::string message = std::string("Restart file '") + path + "' was written for other inputs: " + c.changes +
				". Start the run anew, or continue anyway with --restart-ignore-changes when the change was made on purpose.";
			if (std::string(c.changes).empty()) {
				fromTime ? framework.restartFrom(1) : framework.restart(-1);
				EXPECT_EQ(integrator.t(), 0.5);
				continue;
			}
			if (fromTime)
				expectError([&] { framework.restartFrom(1); }, "Reading of restart file failed.", "[SolverControlFramework::restartFrom]");
			else
				expectError([&] { framework.restart(-1); }, "Error reading restart data.", "[SolverControlFramework::restart]");
			EXPECT_TRUE(messages.contains(message)) << message;
			EXPECT_EQ(readFile(path), written) << "a refused file keeps its content";
			EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

			// on purpose: the run goes on, and says so
			messages.entries.clear();
			framework.ignoreInputChanges = true;
			fromTime ? framework.restartFrom(1) : framework.restart(-1);
			EXPECT_EQ(integrator.t(), 0.5);
			EXPECT_NE(messages.find(std::string("Restart file '") + path + "' was written for other inputs: " + c.changes +
									". Continuing anyway, as requested."), nullptr);
		}
	}
}


TEST(RestartFile, DamagedFilesAndFilesOfTheEarlierLayoutAreRefused) {
	const std::vector<Block> blocks = { {0.25, 2, {1.0, 2.0}}, {0.5, 2, {3.0, 4.0}} };
	const std::string good = headerBytes() + blockBytes(blocks);
	std::string flippedWord = good;
	flippedWord[good.size() - 10] ^= 0x01;	// a bit of the last block's second word
	std::string flippedHeader = good;
	flippedHeader[13] ^= 0x01;				// the input count
	std::string flippedFirst = good;
	flippedFirst[EMPTY_HEADER_SIZE + 14] ^= 0x40;
	// the earlier layout: blocks of time, count and words only
	std::string earlier;
	for (const Block & b : blocks) {
		earlier.append(reinterpret_cast<const char*>(&b.m_t), 8);
		earlier.append(reinterpret_cast<const char*>(&b.m_m), 4);
		earlier.append(reinterpret_cast<const char*>(b.m_words.data()), 16);
	}
	std::string hugeCount = headerBytes();
	const std::uint32_t count = 0xffffffffu;
	std::memcpy(&hugeCount[12], &count, 4);

	struct Case { const char * name; std::string content; const char * message; };
	const Case cases[] = {
		{ "flipped bit in the last block", flippedWord,
		  "The restart block at time t = 0.5 is damaged: its checksum does not match its content." },
		{ "flipped bit in the first block", flippedFirst,
		  "The restart block at time t = 0.25 is damaged: its checksum does not match its content." },
		{ "flipped bit in the header", flippedHeader, "its header is damaged" },
		{ "input count beyond the file", hugeCount, "its header is damaged (it names 4294967295 inputs)" },
		{ "layout version 3", headerBytes({}, 3) + blockBytes(blocks),
		  "it was written in layout version 3, this solver reads version 2: start the run anew" },
		{ "earlier layout", earlier,
		  "it was written by an earlier version of the solver, in a layout without header and checksums, "
		  "and cannot be continued: start the run anew" },
		{ "no restart file", std::string("<?xml version=\"1.0\"?>\n<VallornProject/>\n"),
		  "it is not a restart file" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		TempDir dir;
		const std::string path = dir.path("restart.bin");
		std::ofstream(path, std::ios::binary) << c.content;
		MessageCollector messages;
		DecayModel model({1.0, 2.0});
		IntegratorExplicitEuler integrator;
		model.m_integrator = &integrator;
		SolverControlFramework framework(&model);
		framework.restartFilename = KOR::Path(path);
		expectError([&] { framework.restart(-1); }, "Error reading restart data.", "[SolverControlFramework::restart]");
		bool found = false;
		for (const MessageCollector::Entry & e : messages.entries)
			found = found || e.text.find(c.message) != std::string::npos;
		EXPECT_TRUE(found) << c.message;
		expectError([&] { framework.restartFrom(0.6); }, "Reading of restart file failed.",
					"[SolverControlFramework::restartFrom]");
		EXPECT_EQ(readFile(path), c.content) << "a refused file keeps its content";
		EXPECT_TRUE(model.m_outputTimes.empty());

		// the check before a run (without a model) refuses it as well: a program must not
		// change other files for a continuation that the run then refuses
		double t = 0;
		std::vector<double> words;
		const std::string reason = SolverControlFramework::readLastBlock(KOR::Path(path), t, words);
		EXPECT_FALSE(reason.empty());
	}
}
