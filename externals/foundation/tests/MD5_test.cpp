/*	The MD5 digest against the RFC 1321 test suite and against digests of the coreutils
	program md5sum for texts around the padding and block boundaries.
*/
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KOR_MD5.h"

namespace {

struct DigestCase {
	const char *	name;
	std::string		text;
	const char *	digest;
};

const DigestCase CASES[] = {
	// RFC 1321, appendix A.5
	{ "empty", "", "d41d8cd98f00b204e9800998ecf8427e" },
	{ "a", "a", "0cc175b9c0f1b6a831c399e269772661" },
	{ "abc", "abc", "900150983cd24fb0d6963f7d28e17f72" },
	{ "messageDigest", "message digest", "f96b697d7cb7938d525a2f31aaf161d0" },
	{ "alphabet", "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b" },
	{ "alphanumeric", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f" },
	{ "digits80", "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
	  "57edf4a22be3c955ac49da2e2107b67a" },
	// md5sum of 55, 56, 63, 64 and 65 times "a": both padding lengths and the block boundary
	{ "a55", std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65" },
	{ "a56", std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218" },
	{ "a63", std::string(63, 'a'), "b06521f39153d618550606be297466d5" },
	{ "a64", std::string(64, 'a'), "014842d480b571495a4a0363793f7367" },
	{ "a65", std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435" },
	// bytes as they are: UTF-8 of "Passwort" with sharp s, and bytes below 16
	{ "utf8", "Pa\xc3\x9fwort", "f2fa075ac2e7e01011df5c663fe12258" },
	{ "lowBytes", std::string("\x00\x01\x02", 3), "b95f67f61ebb03619622d798f45fc2d3" },
};

class MD5Cases : public ::testing::TestWithParam<DigestCase> {};

} // namespace


TEST_P(MD5Cases, digestInOneAndInSplitUpdates) {
	const DigestCase & c = GetParam();
	EXPECT_EQ(KOR::md5String(c.text), c.digest);
	// the same bytes fed in uneven pieces (1, 2, 3, ... bytes)
	KOR::MD5 md5;
	std::size_t pos = 0;
	for (std::size_t n = 1; pos < c.text.size(); ++n) {
		const std::size_t len = std::min(n, c.text.size() - pos);
		md5.update(std::vector<unsigned char>(c.text.begin() + static_cast<long>(pos), c.text.begin() + static_cast<long>(pos + len)));
		pos += len;
	}
	EXPECT_EQ(md5.finalize(), c.digest);
}

INSTANTIATE_TEST_SUITE_P(Digest, MD5Cases, ::testing::ValuesIn(CASES),
						 [](const ::testing::TestParamInfo<DigestCase> & i) { return std::string(i.param.name); });


TEST(MD5, longInputInBlocksAndRest) {
	// one update spanning a partial buffer, whole blocks and a rest equals 1000 single bytes
	const std::string text(1000, 'x');
	KOR::MD5 split;
	split.update(std::vector<unsigned char>(text.begin(), text.begin() + 10));
	split.update(std::vector<unsigned char>(text.begin() + 10, text.end()));
	EXPECT_EQ(split.finalize(), "398533d48111e9f664b1f64cb10c4b63");		// md5sum
	EXPECT_EQ(KOR::md5String(text), "398533d48111e9f664b1f64cb10c4b63");
}
