/*	Model wrapper of a co-simulation instance. */
#include "VALLORN_MODEL_VallornModelFMU.h"

#include <cstring>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>

#include <VALLORN_MODEL_ModelImpl.h>

namespace VALLORN_MODEL {

static const char * const MSG_SET_FAILED		= "Error setting real parameter with id %1 in FMU import: %2!";
static const char * const MSG_INVALID_INPUT		= "Invalid input variable reference %1.";
static const char * const MSG_GET_FAILED		= "Error getting real parameter with id %1: %2!";
static const char * const MSG_INVALID_REFERENCE	= "Invalid input value reference %1.";
static const char * const MSG_NOT_EVALUATED		= "Output '%1' is not evaluated by the model.";
static const char * const MSG_NO_VALUE			= "Output '%1' has no value at the current time.";
static const char * const MSG_CONVERSION		= "Error converting to target unit '%1'.";
static const char * const MSG_NO_INTEGER		= "No such integer variable with value reference %1.";
static const char * const MSG_NO_STRING			= "No such string variable with value reference %1.";
static const char * const MSG_NO_BOOLEAN		= "No such boolean variable with value reference %1.";

namespace {

/*! Converts value from the base unit of the named unit into that unit; an empty name keeps the value. */
double fromBaseUnit(const std::string & unitName, double value) {
	if (unitName.empty())
		return value;
	try {
		const KOR::Unit target(unitName);
		// The conversion changes value in place. A failure, such as an unknown unit name, is
		// rethrown with the unit's name added.
		KOR::UnitList::instance().convert(KOR::Unit(target.baseUnitIndex()), target, value);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_CONVERSION).arg(unitName), "[VallornModelFMU::getRealParameter]");
	}
	return value;
}

} // namespace


void VallornModelFMU::makeCurrent() {
	// Without a model this does nothing. The methods below call it first and then use impl()
	// without a test, so they need an existing model.
	if (impl() != nullptr)
		impl()->makeCurrent();
}


void VallornModelFMU::setVariables(const std::vector<VALLORN_FMI::Variable> & variables) {
	m_inputs.clear();
	m_outputs.clear();
	m_interfaceOutputs.clear();
	m_writtenValues.clear();
	// The model's outputData must be filled before this call: it decides below which outputs are
	// time-reduced and get an entry in m_writtenValues.
	const ModelImpl & model = *impl();
	for (const VALLORN_FMI::Variable & v : variables) {
		// one entry per time-reduced output from the start: the FMU state holds them all
		if (v.kind == VALLORN_FMI::Variable::Output && v.index < model.outputData.size() &&
			model.outputData[v.index].timeType != VALLORN::OutputFile::OTT_None)
		{
			// The time -1 marks an entry for which nothing has been written yet; it does not match
			// a model time from 0 on, so getRealParameter() computes the value instead.
			m_writtenValues[v.valueReference] = std::make_pair(-1.0, 0.0);
		}
		switch (v.kind) {
			case VALLORN_FMI::Variable::Input :				m_inputs[v.valueReference] = v; break;
			case VALLORN_FMI::Variable::Output :			m_outputs[v.valueReference] = v; break;
			case VALLORN_FMI::Variable::InterfaceOutput :	m_interfaceOutputs[v.valueReference] = v; break;
		}
	}
}


void VallornModelFMU::setRealParameter(unsigned int vr, double value) {
	const char * const FUNC_ID = "[VallornModelFMU::setRealParameter]";
	makeCurrent();
	try {
		std::map<unsigned int, VALLORN_FMI::Variable>::const_iterator it = m_inputs.find(vr);
		if (it == m_inputs.end())
			throw KOR::Exception(KOR::FormatText(MSG_INVALID_INPUT).arg(vr), FUNC_ID);
		VALLORN::ClimateCond & cc = impl()->project.conditions.climateConditions[it->second.index];
		const KOR::Unit & unit = cc.m_para[VALLORN::ClimateCond::P_ConstantValue].m_ioUnit;
		// The condition keeps its value in the base unit. With C as the unit and K as its base, an
		// input of 20 is stored as 293.15.
		KOR::UnitList::instance().convert(unit, KOR::Unit(unit.baseUnitIndex()), value);
		cc.m_currentValue = value;
		// The model is not evaluated here but at the next reading of an output, so setting five
		// inputs in a row costs one evaluation, not five.
		m_inputsChanged = true;
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_SET_FAILED).arg(vr).arg(ex.what()), FUNC_ID);
	}
}


void VallornModelFMU::getRealParameter(unsigned int vr, double & value) {
	const char * const FUNC_ID = "[VallornModelFMU::getRealParameter]";
	try {
		makeCurrent();
		ModelImpl & model = *impl();
		std::map<unsigned int, VALLORN_FMI::Variable>::const_iterator it = m_outputs.find(vr);
		// Reading an input or an unknown reference does not trigger the evaluation. The flag is
		// cleared only after ydot() has returned, so that an exception there leaves the change
		// pending for the next call.
		if (m_inputsChanged && (it != m_outputs.end() || m_interfaceOutputs.count(vr) != 0)) {
			// the climate changed without the time: evaluate as for a new time point
			model.m_timeChanged = true;
			model.ydot(nullptr);
			m_inputsChanged = false;
		}
		if (it != m_outputs.end()) {
			const VALLORN_FMI::Variable & v = it->second;
			if (v.index >= model.outputData.size() || model.outputData[v.index].file == nullptr)
				throw KOR::Exception(KOR::FormatText(MSG_NOT_EVALUATED).arg(v.name), FUNC_ID);
			std::map<unsigned int, std::pair<double, double> >::const_iterator w = m_writtenValues.find(vr);
			// A time-reduced output that was written at exactly this time is answered with the
			// value writeOutputs() kept. With (3600, 21.5) kept and both m_t and lastOutputTime at
			// 3600 the result is 21.5 in the base unit; at m_t 3660 the value is computed anew.
			// The times are compared exactly because they are copies of the same number, not
			// results of separate calculations.
			if (w != m_writtenValues.end() && w->second.first == model.m_t &&
				model.outputData[v.index].lastOutputTime == model.m_t)
			{
				value = fromBaseUnit(v.unit, w->second.second);
				return;
			}
			// The call leaves its result in the model's shared outputValueBuffer, so the value
			// must be taken before another output is updated. The first element suffices, since
			// realVariables() admits only outputs with one value.
			if (!model.updateOutputDataForWriting(model.outputData[v.index], v.index, false) ||
				model.outputValueBuffer.empty())
			{
				throw KOR::Exception(KOR::FormatText(MSG_NO_VALUE).arg(v.name), FUNC_ID);
			}
			value = fromBaseUnit(v.unit, model.outputValueBuffer[0]);
			return;
		}
		it = m_inputs.find(vr);
		if (it != m_inputs.end()) {
			value = model.project.conditions.climateConditions[it->second.index].m_currentValue;
			return;
		}
		it = m_interfaceOutputs.find(vr);
		if (it != m_interfaceOutputs.end()) {
			const VALLORN::Interface & iface = model.project.conditions.interfaces[it->second.index];
			if (iface.m_modelData == nullptr)
				throw KOR::Exception(KOR::FormatText(MSG_NOT_EVALUATED).arg(it->second.name), FUNC_ID);
			value = fromBaseUnit(it->second.unit, iface.m_modelData->boundaryConditionOutput(it->second.bcOutput));
			return;
		}
		// Reached when none of the three maps knows the reference. Like the other exceptions
		// thrown in this block, it is caught below and rethrown with the reference in front.
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_REFERENCE).arg(vr), FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_GET_FAILED).arg(vr).arg(ex.what()), FUNC_ID);
	}
}


// The variable maps hold real variables only, so this and the two methods below reject whatever
// reference they are given.
void VallornModelFMU::getInteger(unsigned int vr, int & /*value*/) {
	makeCurrent();
	throw KOR::Exception(KOR::FormatText(MSG_NO_INTEGER).arg(vr), "[VallornModelFMU::getInteger]");
}


std::string VallornModelFMU::getString(unsigned int vr) {
	makeCurrent();
	throw KOR::Exception(KOR::FormatText(MSG_NO_STRING).arg(vr), "[VallornModelFMU::getString]");
}


void VallornModelFMU::getBoolean(unsigned int vr, bool & /*value*/) {
	makeCurrent();
	throw KOR::Exception(KOR::FormatText(MSG_NO_BOOLEAN).arg(vr), "[VallornModelFMU::getBoolean]");
}


void VallornModelFMU::setTime(double t, bool /*flag*/) {
	makeCurrent();
	// A pending input change stays marked, so the next reading of an output still evaluates the
	// model, then at the new time.
	impl()->setTime(t);
}


void VallornModelFMU::updateToIntegratorState() {
	makeCurrent();
	ModelImpl & model = *impl();
	TIVANO::IntegratorInterface * integrator = model.integratorInterface();
	const double t = integrator->t();
	// Time and state have to be set before ydot(), which evaluates the model from both. That
	// evaluation also takes in the current inputs, so a pending change is settled and the flag can
	// be cleared.
	model.setTime(t);
	model.setY(integrator->y_out(t));
	model.ydot(nullptr);
	m_inputsChanged = false;
}


void VallornModelFMU::writeOutputs(double t, const double * y) {
	makeCurrent();
	ModelImpl & model = *impl();
	for (const std::pair<const unsigned int, VALLORN_FMI::Variable> & o : m_outputs) {
		const unsigned int i = o.second.index;
		if (i >= model.outputData.size() || model.outputData[i].file == nullptr ||
			model.outputData[i].timeType == VALLORN::OutputFile::OTT_None)
		{
			// Outputs without time reduction have no entry in m_writtenValues; getRealParameter()
			// computes them on demand.
			continue;
		}
		std::map<unsigned int, std::pair<double, double> >::iterator w = m_writtenValues.find(o.first);
		// An entry is replaced only when a value was obtained. Otherwise it keeps its old time,
		// which no longer matches, and getRealParameter() does not return the old value as a
		// current one.
		if (w != m_writtenValues.end() && model.updateOutputDataForWriting(model.outputData[i], i, false) &&
			!model.outputValueBuffer.empty())
		{
			w->second = std::make_pair(t, model.outputValueBuffer[0]);
		}
	}
	// This must come after the loop, so that the values kept are those from before the model's own
	// writing.
	model.writeOutputs(t, y);
}


void VallornModelFMU::serializeWrittenValues(unsigned char * p) const {
	// The entries follow one another in ascending value reference, 16 bytes each (time, then
	// value), without references or a count. Three entries need 48 bytes at p, which the caller
	// has to provide. Copying bytes avoids any demand on the alignment of p.
	for (const std::pair<const unsigned int, std::pair<double, double> > & w : m_writtenValues) {
		const double v[2] = { w.second.first, w.second.second };
		std::memcpy(p, v, sizeof(v));
		p += sizeof(v);
	}
}


void VallornModelFMU::deserializeWrittenValues(const unsigned char * p) {
	// The stored bytes do not say which output they belong to. They fit only if setVariables() has
	// set up the same entries as when they were written: bytes 16 to 31 go to the second-lowest
	// reference, whatever it is.
	for (std::pair<const unsigned int, std::pair<double, double> > & w : m_writtenValues) {
		double v[2];
		std::memcpy(v, p, sizeof(v));
		p += sizeof(v);
		w.second = std::make_pair(v[0], v[1]);
	}
}

} // namespace VALLORN_MODEL
