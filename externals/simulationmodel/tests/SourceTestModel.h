/*	Stand-in model for the source module tests: a row of elements (ModuleTestModel)
	with field conditions, output definitions and sensor values that the test sets,
	and the model time published as for a run.
*/
#ifndef SourceTestModelH
#define SourceTestModelH

#include <deque>
#include <map>
#include <vector>

#include <KOR_Unit.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_FieldCond.h>
#include <VALLORN_Interface.h>
#include <VALLORN_OutputFile.h>
#include <VALLORN_Schedule.h>

#include "ModuleTestModel.h"
#include "VALLORN_MODEL_BCFluxRoutines.h"

namespace VallornTest {

class SourceTestModel : public ModuleTestModel {
public:
	SourceTestModel() {
		VALLORN_MODEL::setModuleModelTime(0);
		fieldConds.reserve(16);	// the elements keep pointers to the field conditions
		m_fieldConditionTable = &fieldConds;
		m_outputDefinitionTable = &outputs;
		m_interfaceTable = &interfaces;
	}
	~SourceTestModel() override { VALLORN_MODEL::setModuleModelTime(0); }

	bool currentOutputValue(unsigned int definition, double & value) override {
		auto it = outputValues.find(definition);
		if (it == outputValues.end())
			return false;
		value = it->second;
		return true;
	}

	/*! Adds a field condition of the type, assigned to the listed elements; fills its element set and volume. */
	VALLORN::FieldCond & addFieldCond(VALLORN::FieldCond::condition_t type, const std::string & name,
									  const std::vector<unsigned int> & elems) {
		fieldConds.push_back(VALLORN::FieldCond());
		VALLORN::FieldCond & fc = fieldConds.back();
		fc.m_type = type;
		fc.m_name = name;
		for (unsigned int e : elems) {
			elements[e].fieldConditions.push_back(&fc);
			fc.elementIndexes.push_back(e);
			fc.volume += elements[e].V;
		}
		return fc;
	}

	/*! Links a climate condition with the current value as reference of the type. */
	VALLORN::ClimateCond & link(VALLORN::FieldCond & fc, int type, double value) {
		climate.push_back(VALLORN::ClimateCond());
		climate.back().m_currentValue = value;
		fc.m_climateConds[type] = &climate.back();
		return climate.back();
	}

	/*! Adds an output definition of the quantity. */
	void addOutput(const std::string & name, const std::string & quantity) {
		outputs.push_back(VALLORN::OutputFile());
		outputs.back().m_name = name;
		outputs.back().m_quantity = quantity;
	}

	double & source(unsigned int e, const std::string & name) {
		return elementSources[e][resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_SOURCE, name))];
	}

	/*! A schedule active during [start, start + duration] seconds. */
	static VALLORN::Schedule scheduleFor(double start, double duration) { return VallornTest::scheduleFor(start, duration); }

	std::vector<VALLORN::FieldCond>		fieldConds;
	std::vector<VALLORN::OutputFile>	outputs;
	std::vector<VALLORN::Interface>		interfaces;
	std::map<unsigned int, double>		outputValues;
	std::deque<VALLORN::ClimateCond>	climate;
};

} // namespace VallornTest

#endif // SourceTestModelH
