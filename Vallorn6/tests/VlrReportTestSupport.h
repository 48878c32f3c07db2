/*	Shared pieces of the report tests: result and restart files written by hand, and
	the text of a report printed to PDF.
*/
#ifndef VlrReportTestSupportH
#define VlrReportTestSupportH

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QFont>
#include <QPrinter>
#include <QString>

#include <gtest/gtest.h>

#include <MORVA_Morva.h>
#include <VallornTestSupport.h>
#include <Wendle_Report.h>

namespace VlrReportTest {

namespace fs = std::filesystem;

/*! Appends restart blocks (time, word count, words) of two words each. */
inline void writeRestart(const fs::path & file, const std::vector<double> & times) {
	fs::create_directories(file.parent_path());
	std::ofstream out(file, std::ios::binary);
	for (double t : times) {
		const std::uint32_t m = 2;
		const double words[2] = {1.0, 2.0};
		out.write(reinterpret_cast<const char *>(&t), 8);
		out.write(reinterpret_cast<const char *>(&m), 4);
		out.write(reinterpret_cast<const char *>(words), 16);
	}
}

/*! A moisture-mass integral file with the values at the times. */
inline void writeMassFile(const fs::path & file, const std::vector<double> & times, const std::vector<double> & values) {
	fs::create_directories(file.parent_path());
	MORVA::Morva m;
	m.m_filename = file.string();
	m.m_isBinary = false;
	m.m_type = MORVA::Morva::T_REFERENCE;
	m.m_projectFile = "wall.v6p";
	m.m_quantity = "MoistureMassIntegral";
	m.m_quantityKeyword = "MoistureMassIntegral";
	m.m_spaceType = MORVA::Morva::ST_SINGLE;
	m.m_timeType = MORVA::Morva::TT_NONE;
	m.m_valueUnit = "kg";
	m.m_timeUnit = "s";
	m.m_geoFilename = "wall.g6a";
	m.m_startYear = 2020;
	m.m_indices = {0};
	m.writeHeader();
	for (std::size_t i = 0; i < times.size(); ++i)
		m.appendData(times[i], std::vector<double>{values[i]});
	m.closeFile();
}

/*! The text of a PDF (pdftotext -layout); empty when the tool is missing. */
inline std::string pdfText(const QString & pdf) {
	const std::string txt = pdf.toStdString() + ".txt";
	const std::string cmd = "pdftotext -layout '" + pdf.toStdString() + "' '" + txt + "' 2>/dev/null";
	if (std::system(cmd.c_str()) != 0)
		return std::string();
	return VallornTest::TempDir::readFile(txt);
}

/*! Prints the report into the PDF file; its text. */
inline std::string printToPdf(Wendle::Report & report, const QString & pdf) {
	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setOutputFileName(pdf);
	EXPECT_GT(report.print(&printer, QFont("DejaVu Sans", 10)), 0);
	return pdfText(pdf);
}

} // namespace VlrReportTest

#endif // VlrReportTestSupportH
