/*	Base class of the function sections of a material.

	Every function section (thermal storage, moisture storage, moisture,
	heat and air transport, vapour contact resistance) holds tabulated
	functions (KOR::LinearSpline) and model parameter blocks ("[MODEL]").
	This base keeps the model blocks and implements the section syntax that
	all sections share: function entries (a "FUNCTION = name" line followed by
	an x line and a y line), model blocks and the legacy one-line model
	parametrisations of former material files, in text and binary form.
*/
#ifndef MM_MaterialFunctionBaseH
#define MM_MaterialFunctionBaseH

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>

#include "MM_ModelDataContainer.h"

namespace MM {

/*! Base of the material function sections. Copies are deep. */
class MaterialFunctionBase {
public:
	virtual ~MaterialFunctionBase();

	/*! Reads the section from its lines (without the section title line; comments and
		blank lines already removed). Throws KOR::Exception.
	*/
	virtual void read(const std::vector<std::string> & lines) = 0;
	/*! Reads the section from its text (lines separated by line feeds). Throws KOR::Exception. */
	virtual void read(const std::string & data) = 0;
	/*! Reads the binary form. Throws KOR::Exception. */
	virtual void readBinary(std::istream & in) = 0;
	/*! Writes the section as text. Never throws; errors go to the message handler.
		\param indent Indentation in blanks.
		\param direction Material direction 0 (U), 1 (V), 2 (W); ignored by storage sections.
		\param writeEmpty Also write entries of functions without points.
	*/
	virtual void write(std::ostream & out, unsigned int indent, int direction, bool writeEmpty) const = 0;
	/*! Writes the binary form. */
	virtual void writeBinary(std::ostream & out) const = 0;
	/*! Empties the model data (derived sections also reset their own members). */
	virtual void clear();

	/*! Reads all "[MODEL]" blocks of a section's lines into the model data and returns
		the lines before the first block.
		Throws "Error reading model parameter #%1." on top of the block's error.
	*/
	std::vector<std::string> extractModelData(const std::vector<std::string> & lines);
	/*! Same for a section text; returns the text before the first "[MODEL]" (its last
		line feed removed).
	*/
	std::string extractModelData(const std::string & data);

	/*! Reads the rest of the stream's current line as legacy one-line parametrisation of the model. */
	void readModelsASCII(std::istream & in, const std::string & modelID);
	/*! Handles a line as legacy one-line parametrisation of the model ("GAUSS" or "SP_MODEL");
		the converted block replaces an existing block of the same identifier.
	*/
	void readModelsASCII(const std::string & line, const std::string & modelID);
	/*! Converts a legacy one-line parametrisation into the text of a model block
		(empty text when the line cannot be converted).
	*/
	static std::string legacyModelText(const std::string & line, const std::string & modelID);

	/*! Writes every model block in key order. */
	void writeModelsASCII(std::ostream & out, unsigned int indent) const;
	/*! Reads the model part of the binary form (identifiers only, blocks stay empty). */
	void readModelsBinary(std::istream & in);
	/*! Writes the model part of the binary form (identifiers only). */
	void writeModelsBinary(std::ostream & out) const;

	/*! Model blocks: identifier -> parameter block. */
	std::map<std::string, ModelDataContainer>	m_modelData;

protected:
	/*! Describes the differences between the section readers. */
	struct SectionReadOptions {
		/*! Sets the fields every section reader gives; the remaining ones as passed or
			their defaults (texts are not owned and must outlive the options).
		*/
		SectionReadOptions(const char * category, KOR::LinearSpline * funcs, unsigned int count,
						   const char * readerFuncId, const char * context, bool legacyModels = false,
						   const char * tooFewLines = nullptr, const char * textFormFunction = nullptr) :
			functionCategory(category), functions(funcs), functionCount(count), funcId(readerFuncId),
			contextMessage(context), legacyModelLines(legacyModels), tooFewLinesMessage(tooFewLines),
			textFormFunctionMessage(textFormFunction)
		{}

		/*! Keyword category of the section's functions. */
		const char *		functionCategory = nullptr;
		/*! Functions of the section (not owned). */
		KOR::LinearSpline *	functions = nullptr;
		/*! Number of functions. */
		unsigned int		functionCount = 0;
		/*! Function id of the section reader, e.g. "[AirTransport::read]". */
		const char *		funcId = nullptr;
		/*! Context message added on top of every reading error. */
		const char *		contextMessage = nullptr;
		/*! A "MODEL = id" line is followed by a legacy one-line parametrisation. */
		bool				legacyModelLines = false;
		/*! Message for a function entry without two following lines (one placeholder). */
		const char *		tooFewLinesMessage = nullptr;
		/*! Message for a spline error in the text form (two placeholders: name and error),
			nullptr for the common one-placeholder message.
		*/
		const char *		textFormFunctionMessage = nullptr;
	};

	/*! Reads a section from its lines: model blocks first, then function entries. */
	void readSectionLines(const std::vector<std::string> & lines, const SectionReadOptions & options);
	/*! Reads a section from its text: model blocks first, then function entries. */
	void readSectionText(const std::string & data, const SectionReadOptions & options);

	/*! Writes the common text form of a section: title, functions, model blocks.
		Writes nothing when no function has points and there are no model blocks,
		unless writeEmpty is set.
		\param title Section keyword including direction suffix (without brackets).
		\param functions Functions written, in index order; keywords from the category.
		\param precision When > 0, the stream precision used for the function entries
			(restored before the model blocks are written).
	*/
	void writeSection(std::ostream & out, unsigned int indent, const std::string & title,
					  const KOR::LinearSpline * functions, unsigned int functionCount,
					  const char * functionCategory, bool writeEmpty, bool writeModels,
					  int precision) const;

	/*! Writes a section whose title carries the transport direction suffix; both an invalid
		direction (directionMessage) and a writing error are reported as error messages under
		funcId, nothing is thrown.
	*/
	void writeDirectionalSection(std::ostream & out, unsigned int indent, const char * sectionKeyword,
								 int direction, const KOR::LinearSpline * functions, unsigned int functionCount,
								 const char * functionCategory, bool writeEmpty, const char * funcId,
								 const char * directionMessage) const;

	/*! Reads the functions in index order and then the model identifiers (when withModels). */
	void readFunctionsBinary(std::istream & in, KOR::LinearSpline * functions, unsigned int count, bool withModels);
	/*! Writes the functions in index order and then the model identifiers (when withModels). */
	void writeFunctionsBinary(std::ostream & out, const KOR::LinearSpline * functions, unsigned int count, bool withModels) const;

private:
	/*! Stores a block under its type (messages on duplicates). */
	void storeModelBlock(const ModelDataContainer & block);
	/*! Processes the keyword lines before the first model block. */
	void readKeywordLines(const std::vector<std::string> & lines, const SectionReadOptions & options, bool textForm);
};

} // namespace MM

#endif // MM_MaterialFunctionBaseH
