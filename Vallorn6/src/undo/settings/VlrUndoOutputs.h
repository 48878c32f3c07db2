/*	Replaces the output settings: binary format, time unit, largest hygric relative humidity and
	number precision of text output. */
#ifndef VlrUndoOutputsH
#define VlrUndoOutputsH

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Replaces the output settings: binary format, time unit, largest hygric relative humidity and */
class VlrUndoOutputs : public VlrUndoCommandBase {
public:
	VlrUndoOutputs(const QString & text, const KOR::Flag & binaryFormat, const KOR::Unit & timeUnit, const KOR::Parameter & maxHygricRH, int asciiPrecision);
	void undo() override;
	void redo() override;
private:
	KOR::Flag		m_binaryFormat;
	KOR::Unit		m_timeUnit;
	KOR::Parameter	m_maxHygricRH;
	int				m_asciiPrecision;
};

#endif // VlrUndoOutputsH
