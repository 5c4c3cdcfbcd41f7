/*
 * Feeds randomly altered wire bytes to the message decoder and to the frame reader, and checks
 * that whatever they accept is consistent. sampleBodies() supplies the seeds, the fixture's
 * mutator derives new bodies from them, and expectSaneMessage() is the check that both tests
 * share. One test decodes bare bodies under four frame types; the other packs bodies into a
 * stream, sometimes damages it, and feeds it to a FrameReader in pieces. Input that does not
 * decode is a normal outcome, and both loops stop at the first failed expectation.
 */
#include "net/protocol/Messages.h"
#include "net/protocol/QB_APP_Factory.h"
#include "net/protocol/QB_Client_Parser.h"
#include "net/protocol/SessionMessages.h"
#include "support/Mutator.h"
#include "support/WireNotation.h"

#include <gmock/gmock.h>

#include <typeinfo>

namespace {

constexpr FrameType kTypes[] = {FrameType::Request, FrameType::RequestAnswer, FrameType::Notify,
                                FrameType::NotifyAnswer};

/// Bodies as a server sends them: full ones written out, and every class's own, empty, in both directions.
std::vector<std::string> sampleBodies() {
    std::vector<std::string> bodies;
    // Only a comma ends a body. Neighbouring literals without one are joined by the compiler, so
    // the first four lines form a single body; a comma added between them would split it into
    // pieces.
    for (const char* hex : {
             "000003eb 01 02 00000000000001f4 0000000000000003 05 06 07 17 02 09"
             "02 00000065 0003416e6e 0000000100000000 81 00 63 07 01 04 01 03 250000 260200 270000"
             "   00000066 0000       00000000000003e8 01 02 00 0b 00"
             "02 6c0000 8e00ff  01 420000  03 01 00 02 01 420400  ffec 012c  01 00000065 000178  08",
             "000007eb 0000 02 01 01 0000000000000064 00000000000007d0 0000002a 03  02 00"
             "000000000000ea60 0000000000000009 ff",
             "000003f9 00 08 16 0c 6c0000 01 00 02 03 2c0000 4c0000 6c0000 01 07 ee0000 01 02 04 01 230000",
             "000003fb 03 01 01 03 220200 230400 240200 01 490000 02 6a0000 8b0000 01 03 000f 0019 0002 06 0c 00 0102",
             "000003fd 02 05 02 01 8e0200 01 01 0000 fffe 0000 04 08 01 000100 0001",
             "00000424 01 220000 01 01 02 fff6 ffffffffffffff38 0001 0002 0003 0004 01 230000 00"
             "02 0001 000a 0020 0096 240000 00",
             "000003e8 00000005 ffffffff 01 01 02 426f 0000",
             "000007ef 00000001 00000002 0000000000000064 03 04 fffffffffffffffb",
             "000003f6 00 01 220000 02 0707 00 230000 17",
             "00000418 00000005 00000009 00000002 000175 0001 00000006",
             "00000415 00000005 00000009 0002 0000 00027b7d 0000",
             "000007e0 0015 00000001 0000",
             "00000412 0003 0009",
             "00000007 000c",
         })
        bodies.push_back(hexBytes(hex));
    // The factory returns null for a command it has no class for. The bound must stay above the
    // highest command in use, or the classes beyond it lose their empty samples.
    for (std::int32_t cmd = 0; cmd < 2200; ++cmd)
        for (const auto make : {QB_APP_Factory::make_request, QB_APP_Factory::make_response})
            if (const auto message = make(cmd))
                bodies.push_back(message->encode().value());
    bodies.push_back(QB_NetworkReport().encode().value());
    return bodies;
}

/// What decodes must encode again, to bytes that decode to the same message. True when it decodes.
bool expectSaneMessage(const Frame& frame) {
    const auto message = QB_Client_Parser::decode_repsonse(frame);
    if (!message)
        return false;
    // This encoding, not the incoming body, is the reference for what follows. The two may differ:
    // a score list that repeats a key decodes to one entry, so it comes out shorter.
    const auto body = message->encode();
    EXPECT_TRUE(body) << "decoded but does not encode: " << hexOf(frame.body);
    // The failure is already recorded; returning here keeps the empty result from being
    // dereferenced below.
    if (!body)
        return true;
    EXPECT_EQ(message->encode_length(), body->size());
    EXPECT_EQ(message->clone()->encode(), body);
    const auto again = QB_Client_Parser::decode_repsonse({frame.sequenceId, frame.type, *body});
    EXPECT_TRUE(again) << "encoded to what does not decode: " << hexOf(frame.body);
    if (!again)
        return true;
    EXPECT_EQ(typeid(*again), typeid(*message));
    EXPECT_EQ(again->encode(), body) << hexOf(frame.body);
    // Answers are not acknowledged themselves. For the rest, the acknowledgement must carry the
    // frame's own sequence id, so decoding has to keep it in the message.
    if (!isAnswer(frame.type)) {
        EXPECT_EQ(QB_Client_Parser::makeAck(*message).sequenceId, frame.sequenceId);
    }
    return true;
}

class ProtocolFuzz : public testing::Test {
protected:
    /// A body, sometimes under the command of another class.
    std::string nextBody() {
        std::string body = m_mutator.next();
        // The first four bytes are the command. Swapping them makes one class read fields laid out
        // for another; a shorter body has no whole command to swap and stays as it is.
        if (body.size() >= 4 && m_mutator.oneIn(4))
            body.replace(0, 4, m_mutator.sample().substr(0, 4));
        return body;
    }

    std::vector<std::string> m_samples = sampleBodies();
    FuzzRun m_run{0x7a6d6f01, 6000};
    // Must stay declared after m_samples and m_run: members are initialised in order of
    // declaration, and the mutator is built from both.
    Mutator m_mutator{m_run.seed(), m_samples};
};

TEST_F(ProtocolFuzz, MessagesDecodeOrFailCleanly) {
    while (m_run.more() && !HasFailure()) {
        const std::string body = nextBody();
        // The type helps pick the class, so one body can count as accepted up to four times.
        for (const FrameType type : kTypes)
            if (expectSaneMessage({static_cast<std::int32_t>(m_run.done()), type, body}))
                m_run.accepted();
    }
}

TEST_F(ProtocolFuzz, TheFrameReaderCutsAnyStreamSafely) {
    while (m_run.more() && !HasFailure()) {
        std::vector<Frame> sent;
        std::string stream;
        for (std::size_t count = 1 + m_mutator.below(4); count > 0; --count) {
            // The body is cut to the limit so that an undamaged stream is valid throughout. The
            // reference is used before the next emplace_back, which may move the elements.
            const Frame& frame = sent.emplace_back(static_cast<std::int32_t>(m_mutator.below(1 << 20)),
                                                   kTypes[m_mutator.below(std::size(kTypes))],
                                                   nextBody().substr(0, QB_Msg_Header::kMaxBodyLength));
            stream += frame.bytes();
        }
        const bool damaged = m_mutator.oneIn(2);
        if (damaged)
            for (std::size_t changes = 1 + m_mutator.below(3); changes > 0; --changes)
                m_mutator.change(stream);

        FrameReader reader;
        std::vector<Frame> received;
        std::size_t fed = 0;
        std::size_t framed = 0;
        while (fed < stream.size() && !reader.isCorrupt()) {
            // Chunks are 1 to 4 bytes about a quarter of the time, which splits even the
            // sixteen-byte header, and otherwise 1 to 96 bytes. The minimum keeps the last chunk
            // inside the stream.
            const std::size_t chunk = std::min(stream.size() - fed, 1 + m_mutator.below(m_mutator.oneIn(4) ? 4 : 96));
            reader.append(std::string_view(stream).substr(fed, chunk));
            fed += chunk;
            // One chunk may complete several frames, so the reader is drained before more is
            // appended.
            while (auto frame = reader.next()) {
                ASSERT_LE(frame->body.size(), QB_Msg_Header::kMaxBodyLength);
                // Counted before the move below empties the frame. The sum may never pass what was
                // fed, or the reader has made up bytes.
                framed += QB_Msg_Header::kSize + frame->body.size();
                ASSERT_LE(framed, fed);
                received.push_back(std::move(*frame));
            }
        }
        for (const Frame& frame : received)
            if (expectSaneMessage(frame))
                m_run.accepted();
        if (!damaged) {
            ASSERT_FALSE(reader.isCorrupt()) << hexOf(stream);
            // The sizes must match before the loop below indexes both lists.
            ASSERT_EQ(received.size(), sent.size()) << hexOf(stream);
            for (std::size_t i = 0; i < sent.size(); ++i)
                EXPECT_EQ(std::tie(received[i].sequenceId, received[i].type, received[i].body),
                          std::tie(sent[i].sequenceId, sent[i].type, sent[i].body));
        }

        QB_Message message;
        // Recovering a message straight from the stream must agree with the reader: if it
        // succeeds, there is a first frame and it has the same command. An empty list makes at(0)
        // throw, which fails the test.
        if (message.recover(stream)) {
            EXPECT_EQ(QB_Client_Parser::decode_cmd_type(received.at(0).body), message.cmd);
        }
    }
}

} // namespace
