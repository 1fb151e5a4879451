# SPDX-License-Identifier: GPL-3.0-or-later
"""An aiosmtpd handler for tests: a mail server that refuses every recipient."""


class RefuseRecipients:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        return "550 5.1.1 <%s>: Recipient address rejected" % address
