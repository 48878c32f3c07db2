/*	Shared pieces of the report tests: a report with the data it reads, result and restart
	files written by hand, and the text of a report printed to PDF.
*/
#ifndef VlrReportTestSupportH
#define VlrReportTestSupportH

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <QFont>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QString>

#include <gtest/gtest.h>

#include <MORVA_Morva.h>
#include <VallornTestSupport.h>
#include <Wendle_Report.h>

#include "VlrReportBase.h"

namespace VlrReportTest {

namespace fs = std::filesystem;

/*! A report of the kind on the project, with the report data it reads (which live as long as
	the report does).
*/
template <typename Report>
class ReportOn : public Report {
public:
	ReportOn(VlrReportSettings & settings, const VALLORN::Project & project) : Report(settings), m_data(&project) {
		this->setReportData(&m_data);
	}
	/*! The data the report reads: the project. */
	VlrReportData	m_data;
};

/*! Appends restart blocks (time, word count, words) of two words each. */
inline void writeRestart(const fs::path & file, const std::vector<double> & times) {
	// 64-bit FNV-1a, the checksum of the header and of each block
	auto checksum = [](const std::string & bytes) {
		std::uint64_t h = 0xcbf29ce484222325ull;
		for (unsigned char c : bytes) {
			h ^= c;
			h *= 0x100000001b3ull;
		}
		return h;
	};
	auto append = [](std::string & s, const void * p, std::size_t n) { s.append(static_cast<const char *>(p), n); };
	fs::create_directories(file.parent_path());
	std::ofstream out(file, std::ios::binary);
	// header: mark, layout version, no inputs, checksum
	std::string header("VRESTART");
	const std::uint32_t version = 2, inputs = 0;
	append(header, &version, 4);
	append(header, &inputs, 4);
	const std::uint64_t headerSum = checksum(header);
	append(header, &headerSum, 8);
	out << header;
	for (double t : times) {
		const std::uint32_t m = 2;
		const double words[2] = {1.0, 2.0};
		std::string block;
		append(block, &t, 8);
		append(block, &m, 4);
		append(block, words, 16);
		const std::uint64_t sum = checksum(block);
		append(block, &sum, 8);
		out << block;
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
	// the page the preview prints on: A4 with 20 mm margins
	printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
									  QPageLayout::Millimeter));
	EXPECT_GT(report.print(&printer, QFont("DejaVu Sans", 10)), 0);
	// with a screenshot directory the pages are kept as images there, to look at (at 60 dpi,
	// or at the resolution VALLORN_SCREENSHOT_DPI gives, to read small print)
	const char * dir = std::getenv("VALLORN_SCREENSHOT_DIR");
	if (dir != nullptr && *dir != '\0') {
		const char * dpi = std::getenv("VALLORN_SCREENSHOT_DPI");
		const int resolution = dpi != nullptr ? std::atoi(dpi) : 0;
		const std::string base = std::string(dir) + "/pdf_" + QFileInfo(pdf).completeBaseName().toStdString();
		const std::string cmd = "pdftoppm -r " + std::to_string(resolution >= 30 && resolution <= 300 ? resolution : 60) +
								" -png '" + pdf.toStdString() + "' '" + base + "' 2>/dev/null";
		if (std::system(cmd.c_str()) != 0)
			std::cerr << "pdftoppm failed for " << pdf.toStdString() << "\n";
	}
	return pdfText(pdf);
}

/*! The text without white space and with the PDF's ligatures written out, for texts that
	pdftotext spaces or breaks differently from the document.
*/
inline std::string squeezed(const std::string & text) {
	const std::pair<std::string, std::string> ligatures[] = {
		{ "\xef\xac\x80", "ff" }, { "\xef\xac\x81", "fi" }, { "\xef\xac\x82", "fl" } };
	std::string out;
	for (std::size_t i = 0; i < text.size(); ++i) {
		bool replaced = false;
		for (const auto & l : ligatures)
			if (text.compare(i, l.first.size(), l.first) == 0) {
				out += l.second;
				i += l.first.size() - 1;
				replaced = true;
				break;
			}
		if (!replaced && !std::isspace(static_cast<unsigned char>(text[i])))
			out += text[i];
	}
	return out;
}

/*! True when what occurs in text, both squeezed. */
inline bool contains(const std::string & text, const std::string & what) {
	return squeezed(text).find(squeezed(what)) != std::string::npos;
}

} // namespace VlrReportTest

#endif // VlrReportTestSupportH
