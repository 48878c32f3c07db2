/*	One material file of the built-in or the user material database as the reader found it. */
#ifndef VlrMaterialDBEntryH
#define VlrMaterialDBEntryH

#include <QString>

/*! A material file of a database. */
struct VlrMaterialDBEntry {
	/*! Identification number of the material (from its file name). */
	int		m_id = 0;
	/*! Absolute path of the material file. */
	QString	m_filePath;
	/*! True when the material conducts heat and transports vapour. */
	bool	m_hygrothermal = false;
};

#endif // VlrMaterialDBEntryH
