# SPDX-License-Identifier: GPL-3.0-or-later
"""An aiosmtpd handler for tests: a mail server that takes the whole message and then never
answers the end of the data."""

import asyncio


class StallAfterData:
    async def handle_DATA(self, server, session, envelope):
        await asyncio.sleep(3600)
        return "250 OK"
